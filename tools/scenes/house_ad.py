"""Writes the cards of our house ads: assets/templates/house_ad.tx (interstitials),
house_video.tx (rewarded videos) and house_banner.tx (banners), with their children.

python3 tools/scenes/house_ad.py

The house-ad network puts one copy of a card into the interface of the scene on screen when
an ad is shown. The interstitial and the video cover the whole screen, show one poster of
something from the shop (picked at random), and reveal their close button "AdClose" after
two seconds; the video also tells how long it still plays before its reward. The banner is
a strip of the standard banner size at the bottom of the screen.
"""
import os

from ui_kit import GOLD, INK, TEMPLATES, Screen, comp, image, prop, save_template, template_object

CHILDREN = "house_ad_children.tmj"
VIDEO_CHILDREN = "house_video_children.tmj"
BANNER_CHILDREN = "house_banner_children.tmj"
CHARACTERS = "../sprites/characters/"
ITEMS = "../sprites/items/"

# Title, tag line, price icon, price, the figure's tileset and the item worn over it.
POSTERS = [
    ("Wizard Hat", "Run faster and jump higher!", "icon_coin", "40", CHARACTERS + "boy.tsj", "item18"),
    ("Royal Crown", "Run faster and jump higher!", "icon_diamond", "15", CHARACTERS + "girl.tsj", "item15"),
    ("Jetpack", "Jump higher than ever!", "icon_coin", "40", CHARACTERS + "girl.tsj", "item11"),
    ("Rocket Boots", "Run faster than ever!", "icon_coin", "40", CHARACTERS + "boy.tsj", "item05"),
    ("Panda", "Play every level as a panda!", "icon_coin", "3000", CHARACTERS + "panda.tsj", None),
    ("Blue Butterfly", "A friend who flies with you!", "icon_coin", "750",
     "../sprites/actors/butterfly_blue.tsj", None),
]

STAGE = (424, 392, 440)   # centre x, centre y, size of the poster's round stage
TEXT_X = 862
TEXT_W = 500


def poster(s, number, title, line, price_icon, price, figure, item):
    name = f"HouseAdPoster{number}"
    s.box(name, 640, 360, 10, 10, parent="HouseAdPosters")
    x, y, size = STAGE
    s.panel(name + "Stage", x, y, size, size, "#ffd6f1ff", 64, parent=name)
    flying = "butterfly" in figure
    if not flying:
        s.panel(name + "Shadow", x, y + size * 0.37, size * 0.5, 34, "#333a2431", 17, parent=name)
    figure_size = 300 if flying else 420
    s.frame_picture(name + "Figure", figure, 0, x, y - 8, figure_size, figure_size, parent=name)
    if item:
        s.picture(name + "Item", ITEMS + item + ".png", x, y - 8, figure_size, figure_size, parent=name)
    s.text(name + "Title", title, TEXT_X, 236, TEXT_W, 100, 68, outline=5, parent=name)
    s.text(name + "Line", line, TEXT_X, 320, TEXT_W + 40, 60, 34, parent=name)
    s.panel(name + "PricePlate", TEXT_X, 430, 260, 88, "#ff3a2431", 44, parent=name)
    s.picture(name + "PriceIcon", image(price_icon), TEXT_X - 72, 428, 64, 64, parent=name)
    s.text(name + "Price", price, TEXT_X + 34, 424, 150, 80, 50, color=GOLD, parent=name)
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
    for number, entry in enumerate(POSTERS, start=1):
        poster(s, number, *entry)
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
    s.text("HouseBannerTagText", "Ad", left + 40, 358, 52, 30, 20, color=INK, parent="HouseBannerTag")
    s.picture("HouseBannerIcon", "../sprites/ui/icon_shop.png", left + 104, 360, 60, 60)
    s.text("HouseBannerTitle", "New hats, capes and pets!", left + 346, 344, 400, 40, 30, color=GOLD,
           outline=3)
    s.text("HouseBannerLine", "Now in the Leapling shop", left + 346, 380, 400, 30, 22)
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
    main()
