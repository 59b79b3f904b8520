"""Writes the main menu, scene 0: assets/scenes/main_menu.tmj.

python3 tools/scenes/main_menu.py

The logo, the game button (through an interstitial once a character is chosen), the shop,
the settings and the rewards, quit, the character selector, and the three social links.
"""
from ui_kit import GOLD, Screen, comp, image

SOCIAL = [
    ("InstagramButton", "icon_camera", "OpenInstagram", "instagramUrl", "https://www.instagram.com/leaplinggame"),
    ("FacebookButton", "icon_f", "OpenFacebook", "facebookUrl", "https://www.facebook.com/leaplinggame"),
    ("TwitterButton", "icon_bird", "OpenTwitter", "twitterUrl", "https://twitter.com/leaplinggame"),
]


def centre_column(s):
    s.picture("Logo", image("logo"), 640, 122, 640, 192, anchor="top")
    s.pill("GameButton", "green", "Play", 640, 338, 400, 128, "GoGame.Ad",
           comp("GoGame", gameButton="GameButton", sceneClose="SceneClose"), icon="icon_play", size=64,
           anchor="center")
    s.pill("ShopButton", "orange", "Shop", 640, 482, 340, 112, "GoShop.Ad",
           comp("GoShop", shopButton="ShopButton", sceneClose="SceneClose"), icon="icon_shop", size=50,
           anchor="center")


def corner_buttons(s):
    s.round_button("QuitButton", "icon_quit", 86, 78, 112, "QuitGame.Quit",
                   comp("QuitGame", sceneClose="SceneClose"), anchor="top-left")
    s.round_button("SettingsButton", "icon_settings", 1194, 78, 112, "GoSettings.Ad",
                   comp("GoSettings", settingsButton="SettingsButton", sceneClose="SceneClose"),
                   anchor="top-right")
    s.round_button("RewardsButton", "icon_gift", 1140, 352, 136, "GoRewards.Rewards",
                   comp("GoRewards", sceneClose="SceneClose"),
                   anchor="right")
    s.text("RewardsCaption", "Rewards", 1140, 444, 220, 50, 36, outline=3, parent="RewardsButton")


def character_selector(s):
    """Shows the chosen character; a tap switches to the other one. Each portrait is named
    after the handler it calls: the boy's portrait switches to the girl."""
    s.box("CharacterSelector", 150, 380, 10, 10,
          comp("CharacterSelector", boyButton="GirlButton", girlButton="BoyButton"), anchor="left")
    for name, portrait, caption, handler in (("GirlButton", "portrait_boy", "Boy", "GirlCharacter"),
                                             ("BoyButton", "portrait_girl", "Girl", "BoyCharacter")):
        s.box(name, 150, 360, 220, 220,
              comp("UiButton", onClick="CharacterSelector." + handler, target="CharacterSelector",
                   image=image(portrait)), parent="CharacterSelector", visible=name == "GirlButton")
        s.panel(name + "Plate", 150, 488, 170, 56, "#e63a2431", 28, parent=name)
        s.text(name + "Caption", caption, 150, 484, 170, 56, 38, outline=0, parent=name)
        # A small round badge telling that a tap switches.
        s.picture(name + "Swap", image("button_round"), 236, 288, 64, 64, parent=name)
        s.picture(name + "SwapIcon", image("icon_right"), 238, 286, 34, 34, parent=name)


def social_links(s):
    """Bottom right; on a 4:3 window it keeps clear of the shop button above it."""
    members = {url_field: url for _, _, _, url_field, url in SOCIAL}
    s.box("Social", 1075, 650, 10, 10, comp("OpenSocial", **members), anchor="bottom-right")
    s.panel("SocialPanel", 1075, 640, 330, 150, "#663a2431", 40, parent="Social")
    s.text("SocialCaption", "Follow us", 1075, 590, 300, 40, 28, color=GOLD, outline=3, parent="Social")
    for i, (name, icon, handler, _, _) in enumerate(SOCIAL):
        s.round_button(name, icon, 975 + i * 100, 660, 88, "OpenSocial." + handler, target="Social",
                       parent="Social")


PROGRESS = (279, 680, 510, 60)  # centre x, centre y, width, height: bottom left, on the grass


def progress(s):
    """The player's progress: the current level and the banked totals, kept up to date by
    the same counters the levels show."""
    cx, cy, w, h = PROGRESS
    left = cx - w / 2
    s.box("Progress", cx, cy, 10, 10, comp("LevelScoreManager", text1="ProgressLevel", text2="ProgressLevel",
                                           text3="ProgressLevel"),
          comp("CoinScoreManager", text="ProgressCoins"), comp("DiamondScoreManager", text="ProgressDiamonds"),
          comp("HeartScoreManager", text="ProgressHearts"), anchor="bottom-left")
    s.panel("ProgressPanel", cx, cy, w, h, "#993a2431", h / 2, parent="Progress")
    s.picture("ProgressLevelIcon", image("icon_level"), left + 36, cy, 44, 44, parent="Progress")
    s.text("ProgressLevelCaption", "Level", left + 104, cy - 3, 84, 50, 30, outline=2, parent="Progress")
    s.text("ProgressLevel", "1", left + 172, cy - 3, 44, 50, 30, color=GOLD, outline=2, align="left",
           parent="Progress")
    for icon, name, x, width in (("icon_coin", "ProgressCoins", left + 214, 84),
                                 ("icon_diamond", "ProgressDiamonds", left + 342, 56),
                                 ("icon_heart", "ProgressHearts", left + 442, 44)):
        s.picture(name + "Icon", image(icon), x, cy, 40, 40, parent="Progress")
        s.text(name, "0", x + 24 + width / 2, cy - 3, width, 50, 30, outline=2, align="left",
               parent="Progress")


def main():
    s = Screen()
    s.menu_background()
    centre_column(s)
    corner_buttons(s)
    character_selector(s)
    social_links(s)
    progress(s)
    s.finish("main_menu.tmj")


if __name__ == "__main__":
    main()
