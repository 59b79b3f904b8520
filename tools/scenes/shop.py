"""Writes the shop, scene 14: assets/scenes/shop.tmj and its panel animation.

python3 tools/scenes/shop.py

Nine pages of three cards: character items 1 to 21 in number order (page 1 holds the
cheapest), then the butterflies, then the bears. A card shows the entry as the player will
see it in a level, its name, what it does, and its price. An entry not owned yet is
veiled and shows its price button(s), which shake when the player cannot afford them; an owned one is bright and offers "Equip"; the
equipped one wears a green frame, an "Equipped" badge and a "Take off" button.

Every button and info object is named after the ShopManager field that points at it
(buyItem7, butterflyCoinBuyItem2, bearInfoItem3, ...), page buttons after their handler
(FirstPage ... Nineth). The prices are written into ShopManager, and the price labels
from the same table, so the two cannot disagree. What an item does is read from the
game's own table of item effects.
"""
import json
import os
import re

from ui_kit import ASSETS, BROWN, CREAM_SHADE, GOLD, ROOT, Screen, comp, image

CHARACTER_TILES = "../sprites/characters/{}.tsj"
ITEM_IMAGE = "../sprites/items/item{:02d}.png"
PANEL_ANIM = "../anim/shop_panel.anim.json"

ITEM_NAMES = [
    "Red Sneakers", "Blue Sneakers", "Green Stripes", "Winged Sandals", "Rocket Boots",
    "Roller Skates", "Bolt Boots", "Spring Soles", "Propeller Cap", "Bunny Ears", "Jetpack",
    "Explorer Hat", "Super Springs", "Balloon", "Royal Crown", "Hero Cape", "Ninja Band",
    "Wizard Hat", "Pirate Hat", "Flower Crown", "Golden Helmet",
]
# The price of character items 1 to 21: coins, but diamonds for item 15.
ITEM_PRICES = [20, 20, 20, 40, 40, 40, 40, 20, 40, 20, 40, 30, 30, 30, 15, 30, 30, 40, 40, 30, 30]
ITEM_FOR_DIAMONDS = 15
BUTTERFLIES = [("red", "Red Butterfly", 500, 30), ("blue", "Blue Butterfly", 750, 45),
               ("yellow", "Sun Butterfly", 1000, 60)]
BEARS = [("bear", "Bear", 2000, 120), ("koala", "Koala", 2500, 150), ("panda", "Panda", 3000, 180)]

# The player's own running speed and jump force, which the items change.
BASE_SPEED = 3.0
BASE_JUMP = 6.5

PAGE_HANDLERS = ["FirstPage", "SecoundPage", "ThirdPage", "FourthPage", "FifthPage", "SixthPage",
                 "SeventhPage", "EighthPage", "Nineth"]
# The navigation group of pages 1 to 9 (page 1 has none).
PAGE_GROUPS = [None, "backMenu", "backMenu2", "backMenu3", "backMenu4", "backMenu5", "bothMenu",
               "bothMenu2", "backMenu6"]

CARD_XS = [374, 640, 906]
CARD_W, CARD_H = 250, 400
CARD_TOP = 168
ARROW_XS = (204, 1076)
CARD_Y = CARD_TOP + CARD_H / 2
TAB_Y, TAB_D, TAB_GAP = 662, 72, 6
# What each page holds, drawn on its tab on a disc of its kind's colour: shoes, hats and
# gear, then the pets (butterflies, bears). Tabs of one kind tell themselves apart by a small
# page number in their corner.
SHOES, HATS, PETS = "#ffe0623a", "#ff3f7fd0", "#ff3fa24a"
TAB_ICONS = [("icon_shoe", SHOES)] * 3 + [("icon_hat", HATS)] * 4 + [("icon_butterfly", PETS),
                                                                    ("icon_bear", PETS)]
TAB_DISC_D, TAB_ICON_D = 54, 42
GREEN = "#ff3fae3a"


def item_effects():
    """What each character item does, from game/player/CharacterItems.hpp."""
    with open(os.path.join(ROOT, "game", "player", "CharacterItems.hpp")) as f:
        table = f.read().split("kCharacterItemEffects", 1)[1]
    rows = re.findall(r"\{\s*([^{},]*|\{\})\s*,\s*([^{},]*|\{\})\s*\}", table)
    effects = [tuple(None if v.strip() in ("{}", "") else float(v.rstrip("f")) for v in row)
               for row in rows]
    assert len(effects) == len(ITEM_NAMES), effects
    return effects


def percent(value, base):
    return f"+{round((value / base - 1) * 100)}%"


def effect_line(speed, jump):
    if speed and jump:
        return f"Run {percent(speed, BASE_SPEED)}, jump {percent(jump, BASE_JUMP)}"
    if speed:
        return f"Runs faster: {percent(speed, BASE_SPEED)}"
    return f"Jumps higher: {percent(jump, BASE_JUMP)}"


def panel_animation():
    """The cover over the cards: clear at rest, closing over them and opening again."""
    anim = {
        "clips": {
            "rest": {"loop": False, "tracks": {"alpha": [[0.0, 0.0]]}},
            "close": {"loop": False, "tracks": {"alpha": [[0.0, 0.0], [0.35, 1.0]]}},
            "open": {"loop": False, "tracks": {"alpha": [[0.0, 1.0], [0.35, 0.0]]}},
        },
        "layers": [{"name": "Base", "states": [{"clip": "close", "trigger": "Close"},
                                               {"clip": "open", "trigger": "Open"},
                                               {"clip": "rest"}]}],
    }
    with open(os.path.join(ASSETS, "anim", "shop_panel.anim.json"), "w") as f:
        json.dump(anim, f, indent=1)
        f.write("\n")


class ShopScreen(Screen):
    def __init__(self):
        super().__init__()
        self.manager = {}  # ShopManager's fields

    def card(self, sector, prefix, number, cx, name, line, picture):
        """The parts every card has; returns the names of its equip, unequip and info."""
        top = CARD_TOP
        parts = ("Equip", "Unequip", "Info") if prefix else ("equip", "unequip", "info")
        equip, unequip, info = (f"{prefix}{part}Item{number}" for part in parts)
        card = f"{sector}Card{cx}"
        # Behind the card, the green frame of the equipped entry: a part of its unequip button.
        self.panel(card + "Frame", cx, CARD_Y, CARD_W + 16, CARD_H + 16, GREEN, 30, parent=unequip)
        self.panel(card, cx, CARD_Y, CARD_W, CARD_H, "#fffff8ea", 24, parent=sector)
        self.panel(card + "Sky", cx, top + 117, CARD_W - 24, 206, "#ffbfe8ff", 18, parent=card)
        picture(card + "Picture", cx, top + 117)
        # Not owned yet: a lock in the picture's corner, the picture itself in full colour.
        self.box(info, cx - CARD_W / 2 + 40, top + 40, 52, 52, comp("UiImage", color="#ff3a2431", cornerRadius=26.0),
                 parent=card)
        self.picture(info + "Lock", image("icon_lock"), cx - CARD_W / 2 + 40, top + 40, 32, 32, parent=info)
        self.text(card + "Name", name, cx, top + 248, CARD_W - 16, 44, 30, color=BROWN, parent=card)
        self.text(card + "Line", line, cx, top + 288, CARD_W - 12, 34, 26, color=CREAM_SHADE,
                  parent=card)
        return card, equip, unequip

    def state_buttons(self, card, cx, equip, unequip, handlers):
        """Equip and take-off, both hidden until the shop shows them."""
        y, w, h = CARD_TOP + 350, CARD_W - 30, 76
        self.pill(equip, "blue", "Equip", cx, y, w, h, f"ShopManager.{handlers[0]}", target="ShopManager",
                  parent=card, size=36, visible=False)
        self.pill(unequip, "green", "Take off", cx, y, w, h, f"ShopManager.{handlers[1]}",
                  target="ShopManager", parent=card, size=34, visible=False)
        badge_y = CARD_TOP + 30
        self.panel(unequip + "Badge", cx, badge_y, 170, 44, GREEN, 22, parent=unequip)
        self.text(unequip + "BadgeLabel", "Equipped", cx + 14, badge_y - 2, 140, 40, 26, outline=2,
                  parent=unequip)
        self.picture(unequip + "BadgeTick", image("icon_check"), cx - 62, badge_y, 30, 30, parent=unequip)

    def price_button(self, name, cx, w, price, currency, handler, parent, compact=False):
        icon = "icon_coin" if currency == "coins" else "icon_diamond"
        y, h = CARD_TOP + 350, 76
        on_click = f"ShopManager.{handler}"
        # A tap the player cannot afford shakes the price.
        shake = comp("PriceShake", seconds=0.3, distance=14.0, swings=3)
        if not compact:
            self.pill(name, "orange", str(price), cx, y, w, h, on_click, shake, target="ShopManager", parent=parent,
                      icon=icon, size=36)
            return
        # Two prices side by side: a small icon at the left, the number beside it.
        self.box(name, cx, y, w, h,
                 comp("UiButton", onClick=on_click, target="ShopManager", image=image("button_orange"),
                      pressedImage=image("button_orange_pressed")), shake, parent=parent)
        self.picture(name + "Icon", image(icon), cx - w / 2 + 24, y - 3, 30, 30, parent=name)
        self.text(name + "Price", str(price), cx + 14, y - 5, w - 36, 60, 28, outline=3, parent=name)

    def figures(self, name, x, y, item=None, parent=None):
        """The boy and the girl, each wearing `item` when there is one; the player's own shows."""
        self.box(name, x, y, 10, 10, comp("CharacterFigures", boyFigure=name + "Boy", girlFigure=name + "Girl"),
                 parent=parent)
        for character in ("Boy", "Girl"):
            figure = name + character
            self.frame_picture(figure, CHARACTER_TILES.format(character.lower()), 0, x, y + 4, 196, 196,
                               parent=name)
            if item:
                self.picture(figure + "Item", ITEM_IMAGE.format(item), x, y + 4, 196, 196, parent=figure)

    def item_card(self, sector, n, cx, effects):
        def picture(name, x, y):
            self.figures(name, x, y, item=n, parent=sector)

        card, equip, unequip = self.card(sector, "", n, cx, ITEM_NAMES[n - 1], effect_line(*effects[n - 1]),
                                         picture)
        price = ITEM_PRICES[n - 1]
        currency = "diamonds" if n == ITEM_FOR_DIAMONDS else "coins"
        self.manager[f"price{n}"] = price
        self.price_button(f"buyItem{n}", cx, CARD_W - 30, price, currency, f"Buy{n}", card)
        self.state_buttons(card, cx, equip, unequip, (f"Equip{n}", f"Unequip{n}"))
        self.refer("buyItem", "equipItem", "unequipItem", "infoItem", n)

    def pet_card(self, sector, kind, n, cx, look, name, coins, diamonds):
        def picture(picture_name, x, y):
            if kind == "butterfly":
                # The butterfly beside the player's own character, as it follows her in a level.
                self.figures(picture_name, x - 24, y, parent=sector)
                self.frame_picture(picture_name + "Butterfly", f"../sprites/actors/butterfly_{look}.tsj", 0,
                                   x + 64, y - 58, 96, 96, parent=picture_name)
            else:
                self.frame_picture(picture_name, CHARACTER_TILES.format(look), 0, x, y + 4, 196, 196,
                                   parent=sector)

        line = "Flies along with you" if kind == "butterfly" else f"Play as the {look}"
        card, equip, unequip = self.card(sector, kind, n, cx, name, line, picture)
        title = kind.capitalize()
        self.manager[f"{kind}CoinPrice{n}"] = coins
        self.manager[f"{kind}DiamondPrice{n}"] = diamonds
        w = (CARD_W - 38) / 2
        self.price_button(f"{kind}CoinBuyItem{n}", cx - w / 2 - 4, w, coins, "coins", f"{title}BuyCoins{n}", card,
                          compact=True)
        self.price_button(f"{kind}DiamondBuyItem{n}", cx + w / 2 + 4, w, diamonds, "diamonds",
                          f"{title}BuyDiamonds{n}", card, compact=True)
        self.state_buttons(card, cx, equip, unequip, (f"{title}Equip{n}", f"{title}Unequip{n}"))
        self.refer(f"{kind}CoinBuyItem", f"{kind}DiamondBuyItem", f"{kind}EquipItem", f"{kind}UnequipItem",
                   f"{kind}InfoItem", n)

    def refer(self, *fields_and_number):
        *fields, number = fields_and_number
        for field in fields:
            self.manager[f"{field}{number}"] = f"{field}{number}"

    def sector(self, page):
        name = f"sector{page}"
        self.box(name, 640, CARD_Y, 10, 10, anchor="center", visible=page == 1)
        self.manager[name] = name
        # The page's own tab stands out: a gold ring behind it.
        self.panel(name + "Tab", tab_x(page), TAB_Y, TAB_D + 14, TAB_D + 14, GOLD, (TAB_D + 14) / 2,
                   parent=name)
        return name

    def arrow(self, name, icon, x, page, parent):
        self.round_button(name, icon, x, CARD_Y, 84, f"ShopManager.{PAGE_HANDLERS[page - 1]}",
                          target="ShopManager", parent=parent)

    def navigation(self):
        """Page 1's forward arrow is part of its page; every other page's arrows are its
        navigation group."""
        self.arrow("Page1Next", "icon_right", ARROW_XS[1], 2, "sector1")
        for page in range(2, 10):
            group = PAGE_GROUPS[page - 1]
            self.box(group, 640, CARD_Y, 10, 10, anchor="center", visible=False)
            self.manager[group] = group
            self.arrow(f"Page{page}Back", "icon_left", ARROW_XS[0], page - 1, group)
            if page < 9:
                self.arrow(f"Page{page}Next", "icon_right", ARROW_XS[1], page + 1, group)

    def tabs(self):
        self.box("PageTabs", 640, TAB_Y, 10, 10, anchor="bottom")
        for page, handler in enumerate(PAGE_HANDLERS, start=1):
            x = tab_x(page)
            self.box(handler, x, TAB_Y, TAB_D, TAB_D,
                     comp("UiButton", onClick=f"ShopManager.{handler}", target="ShopManager",
                          image=image("button_round"), pressedImage=image("button_round_pressed")),
                     parent="PageTabs")
            icon, colour = TAB_ICONS[page - 1]
            self.panel(handler + "Disc", x, TAB_Y - 3, TAB_DISC_D, TAB_DISC_D, colour, TAB_DISC_D / 2,
                       parent=handler)
            self.picture(handler + "Icon", image(icon), x, TAB_Y - 4, TAB_ICON_D, TAB_ICON_D, parent=handler)
            self.text(handler + "Label", str(page), x + 24, TAB_Y + 18, 26, 32, 26, outline=3, parent=handler)

    def counters(self):
        # Clear of the title on a 4:3 screen, where the right edge comes 160 units closer.
        # Solid, so the totals read the same over the clouds as over the hills.
        self.panel("Counters", 1078, 70, 340, 80, "#ff3a2431", 40, anchor="top-right")
        for i, (component, icon) in enumerate((("ShopCoins", "icon_coin"), ("ShopDiamonds", "icon_diamond"),
                                               ("ShopHearts", "icon_heart"))):
            x = (934, 1056, 1170)[i]
            name = component[len("Shop"):]
            self.box(name + "Counter", x, 70, 48, 48, comp("UiImage", image=image(icon), preserveAspect=True),
                     comp(component, text=name + "Count"), parent="Counters")
            self.text(name + "Count", "0", x + 63, 68, 74, 50, 30, color=GOLD, outline=3, align="left",
                      parent="Counters")


def tab_x(page):
    width = 9 * TAB_D + 8 * TAB_GAP
    return 640 - width / 2 + TAB_D / 2 + (page - 1) * (TAB_D + TAB_GAP)


def pages(s):
    effects = item_effects()
    for page in range(1, 8):
        sector = s.sector(page)
        for slot, cx in enumerate(CARD_XS):
            s.item_card(sector, (page - 1) * 3 + slot + 1, cx, effects)
    sector = s.sector(8)
    for n, (look, name, coins, diamonds) in enumerate(BUTTERFLIES, start=1):
        s.pet_card(sector, "butterfly", n, CARD_XS[n - 1], look, name, coins, diamonds)
    sector = s.sector(9)
    for n, (look, name, coins, diamonds) in enumerate(BEARS, start=1):
        s.pet_card(sector, "bear", n, CARD_XS[n - 1], look, name, coins, diamonds)


def main():
    panel_animation()
    s = ShopScreen()
    s.menu_background()
    s.title("Shop")
    s.back_button()
    s.round_button("PlayButton", "icon_play", 1200, 646, 100, "PlayGame.Play",
                   comp("PlayGame", sceneClose="SceneClose"), anchor="bottom-right")
    s.counters()
    s.picture("Panel", image("panel"), 640, CARD_Y, 860, CARD_H + 40, anchor="center", keep_aspect=False)
    pages(s)
    s.box("PanelCover", 640, CARD_Y, 830, CARD_H + 14,
          comp("UiImage", color="#fff3e2c4", cornerRadius=26.0), comp("Animator", controller=PANEL_ANIM),
          anchor="center")
    s.navigation()
    s.tabs()
    s.manager["sceneAnim"] = "PanelCover"
    s.box("ShopManager", 640, 360, 10, 10, comp("ShopManager", **s.manager), anchor="center")
    s.finish("shop.tmj")


if __name__ == "__main__":
    main()
