"""Writes the rewards screen, scene 17: assets/scenes/rewards.tmj.

python3 tools/scenes/rewards.py

Three reward chests (coins, diamonds, hearts), each opened by watching a rewarded video and
then waiting its time, a free chest that opens without a video, the player's three totals,
and a banner at the bottom. The chest buttons are named after the AdController and
ChestController fields that hold them, so scripts can tap them.
"""
import sys

from ui_kit import BROWN, GOLD, Screen, comp, image, prop
import generated  # noqa: E402  (on the path through tiled)

CARD_W, CARD_H = 222, 400
CARD_Y = 408
CARD_GAP = 18
CARD_X = [640 - 1.5 * (CARD_W + CARD_GAP) + i * (CARD_W + CARD_GAP) for i in range(4)]
CHEST_Y = CARD_Y - 62
BUTTON_Y = CARD_Y + 128

# Button field, burst field, title, reward icon, amount, wait (ms), burst texture and colour.
AD_CHESTS = [
    # Waits in milliseconds: a chest pays far less per minute of waiting than a level pays per
    # minute of play (the figures are in the README).
    ("coinsButton", "coinPS", "Coins", "icon_coin", "+50", 10 * 60_000, "star", "#ffffd23f"),
    ("diamondsButton", "diamondPS", "Diamonds", "icon_diamond", "+3", 30 * 60_000, "spark", "#ff7fe3ff"),
    ("heartsButton", "heartPS", "Hearts", "icon_heart", "+5", 60 * 60_000, "heart", "#ffff5a6e"),
]


def burst(texture, colour):
    """A burst of particles from the chest, played when it pays (canvas units)."""
    return comp("ParticleEffect", texture=f"../sprites/particles/{texture}.png", playOnAwake=False,
                loop=False, duration=0.05, rate=0.0, burst=36, lifetime=1.1, speed=420.0,
                direction=90.0, spread=160.0, gravity=700.0, startSize=34.0, endSize=10.0,
                spin=4.0, startColor=colour, endColor="#00" + colour[3:])


def card(s, name, cx, title):
    s.picture(name, image("panel"), cx, CARD_Y, CARD_W, CARD_H, anchor="center", keep_aspect=False)
    s.text(name + "Title", title, cx, CARD_Y - 164, CARD_W - 30, 50, 36, color=BROWN, parent=name)


def reward_line(s, name, cx, icon, amount, parent):
    s.picture(name + "Icon", image(icon), cx - 40, CARD_Y + 48, 52, 52, parent=parent)
    s.text(name + "Amount", amount, cx + 22, CARD_Y + 44, 90, 56, 42, color=GOLD, outline=4,
           parent=parent)


def ad_chest(s, cx, button, spark, title, icon, amount, slot):
    card_name = title + "Card"
    card(s, card_name, cx, title)
    s.picture(title + "Chest", image("chest_closed"), cx, CHEST_Y, 150, 150, parent=card_name)
    s.picture(title + "Badge", image(icon), cx + 58, CHEST_Y - 52, 60, 60, parent=card_name)
    reward_line(s, title, cx, icon, amount, card_name)
    s.box(title + "Burst", cx, CHEST_Y, 10, 10, burst(*spark), parent=card_name)
    # The label is the button's text: "Watch", "Loading" or the countdown.
    s.pill(button, "blue", "Watch", cx, BUTTON_Y, CARD_W - 30, 84, f"AdController.ChestClick{slot}",
           target="AdController", parent=card_name, size=34)


def free_chest(s, cx):
    card(s, "FreeCard", cx, "Free chest")
    s.picture("FreeChestClosed", image("chest_closed"), cx, CHEST_Y, 150, 150, parent="FreeCard")
    s.picture("FreeChestOpened", image("chest_open"), cx, CHEST_Y, 150, 150, parent="FreeCard",
              visible=False)
    s.picture("FreeCoinsIcon", image("icon_coin"), cx - 70, CARD_Y + 48, 44, 44, parent="FreeCard")
    s.text("FreeCoins", "+50", cx - 26, CARD_Y + 44, 60, 50, 32, color=GOLD, outline=3, parent="FreeCard")
    s.picture("FreeDiamondsIcon", image("icon_diamond"), cx + 26, CARD_Y + 48, 44, 44, parent="FreeCard")
    s.text("FreeDiamonds", "+3", cx + 66, CARD_Y + 44, 50, 50, 32, color=GOLD, outline=3, parent="FreeCard")
    s.box("FreeCoinBurst", cx - 30, CHEST_Y, 10, 10, burst("star", "#ffffd23f"), parent="FreeCard")
    s.box("FreeDiamondBurst", cx + 30, CHEST_Y, 10, 10, burst("spark", "#ff7fe3ff"), parent="FreeCard")
    s.pill("chestButton", "green", "Open", cx, BUTTON_Y, CARD_W - 30, 84, "ChestController.ChestClick",
           comp("ChestController", msToWait=float(FREE_CHEST_WAIT), chestButton="chestButton",
                openedChest="FreeChestOpened",
                closedChest="FreeChestClosed", coinPS="FreeCoinBurst", diamondPS="FreeDiamondBurst"),
           parent="FreeCard", size=34)


# The free chest is a bonus for coming back: four hours, not seconds.
FREE_CHEST_WAIT = 4 * 3_600_000


def totals(s):
    """The player's coins, diamonds and hearts, in a row under the title."""
    s.box("Totals", 640, 152, 10, 10, anchor="top")
    width, gap = 176, 16
    left = 640 - (3 * width + 2 * gap) / 2
    for i, kind in enumerate(("coins", "diamonds", "hearts")):
        s.map.obj(s.layer, f"{kind.capitalize()}Counter", x=left + i * (width + gap), y=120, w=width, h=64,
                  template=f"../templates/hud_counter_{kind}.tx", props=[prop("parent", "Totals")])


def controller(s):
    members = {f"msToWait{slot}": float(chest[5]) for slot, chest in enumerate(AD_CHESTS, start=1)}
    for button, effect, title, *_ in AD_CHESTS:
        members[button] = button
        members[effect] = title + "Burst"
    s.box("AdController", 640, 360, 10, 10, comp("AdController", banner=True, **members))


def main():
    s = Screen()
    s.menu_background()
    s.title("Rewards")
    s.back_button()
    s.round_button("PlayButton", "icon_play", 1194, 78, 112, "PlayGame.Play",
                   comp("PlayGame", sceneClose="SceneClose"), anchor="top-right")
    totals(s)
    for slot, (button, _, title, icon, amount, _, texture, colour) in enumerate(AD_CHESTS, start=1):
        ad_chest(s, CARD_X[slot - 1], button, (texture, colour), title, icon, amount, slot)
    free_chest(s, CARD_X[3])
    controller(s)
    s.finish("rewards.tmj")


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
