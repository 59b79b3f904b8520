"""Writes the cards of our house ads: assets/templates/house_ad.tx (interstitials),
house_video.tx (rewarded videos) and house_banner.tx (banners), with their children.

python3 tools/scenes/house_ad.py

The house-ad network puts one copy of a card into the interface of the scene on screen when
an ad is shown. The interstitial and the video cover the whole screen, show one poster, and
reveal their close button "AdClose" after two seconds; the video also tells how long it
still plays before its reward. The banner is a strip of the standard banner size at the
bottom of the screen.

There is one poster for every shop entry, made from the shop's own table (its names,
prices and effects), so an ad never offers what the shop does not sell, nor at another
price. Items and butterflies are drawn twice, on the boy and on the girl; the card shows
the player's own character and prefers an entry the player does not own yet.
"""
import os
import sys

from player_numbers import item_effects
from shop import BEARS, BUTTERFLIES, ITEM_FOR_DIAMONDS, ITEM_NAMES, ITEM_PRICES, effect_line
from ui_kit import GOLD, INK, TEMPLATES, Screen, comp, image, prop, save_template, template_object
import generated  # noqa: E402  (on the path through tiled)

CHILDREN = "house_ad_children.tmj"
VIDEO_CHILDREN = "house_video_children.tmj"
BANNER_CHILDREN = "house_banner_children.tmj"
CHARACTERS = "../sprites/characters/"
ITEMS = "../sprites/items/"

STAGE = (424, 392, 440)   # centre x, centre y, size of the poster's round stage
FIGURE_SIZE = 420
TEXT_X = 862
TEXT_W = 500
PRICE_Y = 430


def entries():
    """Every shop entry: kind, number, title, tag line, its prices as (currency, price), and
    what stands on the stage ("item" with its picture, "butterfly" with its look, "bear")."""
    effects = item_effects()
    for n, name in enumerate(ITEM_NAMES, start=1):
        currency = "Diamond" if n == ITEM_FOR_DIAMONDS else "Coin"
        yield ("item", n, name, effect_line(*effects[n - 1]), [(currency, ITEM_PRICES[n - 1])],
               ("item", f"item{n:02d}"))
    for n, (look, name, coins, diamonds) in enumerate(BUTTERFLIES, start=1):
        yield ("butterfly", n, name, "A friend who flies with you!", [("Coin", coins), ("Diamond", diamonds)],
               ("butterfly", look))
    for n, (look, name, coins, diamonds) in enumerate(BEARS, start=1):
        yield ("bear", n, name, f"Play every level as the {look}!", [("Coin", coins), ("Diamond", diamonds)],
               ("bear", look))


def poster_name(kind, number):
    return f"HouseAdPoster{kind.capitalize()}{number}"


def character_figures(s, name, item):
    """The boy and the girl, each wearing `item` when there is one; only one shows."""
    x, y, _ = STAGE
    for character in ("Boy", "Girl"):
        figure = name + character
        s.frame_picture(figure, CHARACTERS + character.lower() + ".tsj", 0, x, y - 8, FIGURE_SIZE, FIGURE_SIZE,
                        parent=name)
        if item:
            s.picture(figure + "Item", ITEMS + item + ".png", x, y - 8, FIGURE_SIZE, FIGURE_SIZE, parent=figure)


def stage(s, name, figure):
    x, y, size = STAGE
    s.panel(name + "Stage", x, y, size, size, "#ffd6f1ff", 64, parent=name)
    s.panel(name + "Shadow", x, y + size * 0.37, size * 0.5, 34, "#333a2431", 17, parent=name)
    what, look = figure
    if what == "bear":
        s.frame_picture(name + "Figure", CHARACTERS + look + ".tsj", 0, x, y - 8, FIGURE_SIZE, FIGURE_SIZE,
                        parent=name)
        return
    character_figures(s, name, look if what == "item" else None)
    if what == "butterfly":
        s.frame_picture(name + "Butterfly", f"../sprites/actors/butterfly_{look}.tsj", 0, x + 150, y - 160,
                        130, 130, parent=name)


def prices(s, name, offers):
    """One plate per way to pay; two side by side for a pet."""
    width = 260 if len(offers) == 1 else 200
    step = width + 16
    first = TEXT_X - step * (len(offers) - 1) / 2
    for i, (currency, price) in enumerate(offers):
        cx = first + i * step
        s.panel(name + currency + "Plate", cx, PRICE_Y, width, 88, "#ff3a2431", 44, parent=name)
        s.picture(name + currency + "Icon", image("icon_" + currency.lower()), cx - width / 2 + 46, PRICE_Y - 2,
                  56, 56, parent=name)
        s.text(name + currency + "Price", str(price), cx + 26, PRICE_Y - 6, width - 84, 80, 46, color=GOLD,
               parent=name)


def poster(s, kind, number, title, line, offers, figure):
    name = poster_name(kind, number)
    # A bear is the same animal for both; the others stand on the player's own character.
    figures = {} if kind == "bear" else {"boyFigure": name + "Boy", "girlFigure": name + "Girl"}
    s.box(name, 640, 360, 10, 10, comp("HouseAdPoster", kind=kind, number=number, **figures),
          parent="HouseAdPosters")
    stage(s, name, figure)
    s.text(name + "Title", title, TEXT_X, 236, TEXT_W, 100, 64, outline=5, parent=name)
    s.text(name + "Line", line, TEXT_X, 320, TEXT_W + 40, 60, 34, parent=name)
    prices(s, name, offers)
    s.text(name + "Shop", "Now in the shop!", TEXT_X, 540, TEXT_W, 70, 44, color=GOLD, outline=4,
           parent=name)


def children(root, file_name, tag, video):
    s = Screen()
    s.map.properties = [prop("originX", 640.0), prop("originY", 360.0)]
    s.panel("HouseAdCardFace", 640, 372, 940, 600, "#1cffffff", 48)
    tag_w = 92 + 40 * (len(tag) - 2)
    s.panel("HouseAdTag", 190 + tag_w / 2, 92, tag_w, 46, "#ffffd23f", 23)
    s.text("HouseAdTagText", tag, 190 + tag_w / 2, 89, tag_w, 46, 30, color=INK, parent="HouseAdTag")
    s.text("HouseAdFrom", "from the Leapling shop", 358 + tag_w, 92, 320, 46, 28, align="left")
    s.box("HouseAdPosters", 640, 360, 10, 10)
    for entry in entries():
        poster(s, *entry)
    if video:
        # How long the video still plays before it pays; the network writes it.
        s.panel("HouseVideoCountdownPlate", 640, 640, 420, 64, "#cc3a2431", 32)
        s.text("HouseVideoCountdown", "", 640, 636, 400, 60, 34, color=GOLD,
               parent="HouseVideoCountdownPlate")
    # Space or a gamepad's A closes it too, once the button shows.
    s.round_button("AdClose", "icon_close", 1062, 92, 100, "HouseAdCard.Close", target=root,
                   visible=False, shortcut="jump")
    s.map.save(os.path.join(TEMPLATES, file_name))


def full_screen_card(root, template, children_file, tag, video):
    children(root, children_file, tag, video)
    card = {"closeButton": "AdClose", "posters": "HouseAdPosters", "closeDelay": 2.0}
    if video:
        card["countdown"] = "HouseVideoCountdown"
    save_template(os.path.join(TEMPLATES, template), template_object(
        root, w=1280, h=720, props=[
            prop("anchor", "stretch"),
            comp("UiImage", color="#ff2b4f91"),
            # No handler: it only keeps taps off the screen below.
            comp("UiButton"),
            comp("HouseAdCard", **card),
            prop("children", children_file, "file")]))


BANNER = (576, 90)   # the standard banner, 320 x 50 points, at 1.8 canvas units a point


def banner():
    w, h = BANNER
    s = Screen()
    s.map.properties = [prop("originX", 640.0), prop("originY", 360.0)]
    left = 640 - w / 2
    s.panel("HouseBannerTag", left + 40, 360, 52, 30, "#ffffd23f", 15)
    s.text("HouseBannerTagText", "Ad", left + 40, 358, 52, 30, 26, color=INK, parent="HouseBannerTag")
    s.picture("HouseBannerIcon", "../sprites/ui/icon_shop.png", left + 104, 360, 60, 60)
    s.text("HouseBannerTitle", "New hats, capes and pets!", left + 346, 344, 400, 40, 30, color=GOLD,
           outline=3)
    s.text("HouseBannerLine", "Now in the Leapling shop", left + 346, 380, 400, 30, 26)
    s.map.save(os.path.join(TEMPLATES, BANNER_CHILDREN))
    save_template(os.path.join(TEMPLATES, "house_banner.tx"), template_object(
        "HouseBanner", w=w, h=h, props=[
            prop("anchor", "bottom"),
            comp("UiImage", color="#f22b4f91", cornerRadius=14.0),
            prop("children", BANNER_CHILDREN, "file")]))


def main():
    full_screen_card("HouseAd", "house_ad.tx", CHILDREN, "Ad", video=False)
    full_screen_card("HouseVideo", "house_video.tx", VIDEO_CHILDREN, "Video", video=True)
    banner()


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
