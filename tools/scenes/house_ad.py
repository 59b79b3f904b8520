"""Writes the card of our house ads: assets/templates/house_ad.tx and its children.

python3 tools/scenes/house_ad.py

The house-ad network puts one copy of this template into the interface of the scene on
screen when an interstitial is shown. It covers the whole screen, shows one poster of
something from the shop (picked at random), and reveals its close button "AdClose" after
two seconds.
"""
import os

from ui_kit import GOLD, INK, TEMPLATES, Screen, comp, image, prop, save_template, template_object

CHILDREN = "house_ad_children.tmj"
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


def children():
    s = Screen()
    s.map.properties = [prop("originX", 640.0), prop("originY", 360.0)]
    s.panel("HouseAdCardFace", 640, 372, 940, 600, "#1cffffff", 48)
    s.panel("HouseAdTag", 236, 92, 92, 46, "#ffffd23f", 23)
    s.text("HouseAdTagText", "Ad", 236, 89, 92, 46, 30, color=INK, parent="HouseAdTag")
    s.text("HouseAdFrom", "from the Leapling shop", 450, 92, 320, 46, 28, align="left")
    s.box("HouseAdPosters", 640, 360, 10, 10)
    for number, entry in enumerate(POSTERS, start=1):
        poster(s, number, *entry)
    # Space or a gamepad's A closes it too, once the button shows.
    s.round_button("AdClose", "icon_close", 1062, 92, 100, "HouseAdCard.Close", target="HouseAd",
                   visible=False, shortcut="jump")
    s.map.save(os.path.join(TEMPLATES, CHILDREN))


def main():
    children()
    save_template(os.path.join(TEMPLATES, "house_ad.tx"), template_object(
        "HouseAd", w=1280, h=720, props=[
            prop("anchor", "stretch"),
            comp("UiImage", color="#ff2b4f91"),
            # No handler: it only keeps taps off the screen below.
            comp("UiButton"),
            comp("HouseAdCard", closeButton="AdClose", posters="HouseAdPosters", closeDelay=2.0),
            prop("children", CHILDREN, "file")]))


if __name__ == "__main__":
    main()
