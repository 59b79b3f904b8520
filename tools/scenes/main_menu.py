"""Writes the main menu, scene 0: assets/scenes/main_menu.tmj.

python3 tools/scenes/main_menu.py

The logo, the game button (through an interstitial once a character is chosen), the shop,
the settings and the rewards, quit, the character selector, the three social links, and the
trophy button with its achievements panel, and the levels button with the level map.
"""
import sys

from ui_kit import BROWN, GOLD, INK, Screen, comp, image
import generated  # noqa: E402  (on the path through tiled)

SOCIAL = [
    ("InstagramButton", "icon_camera", "OpenInstagram", "instagramUrl", "https://www.instagram.com/leaplinggame"),
    ("FacebookButton", "icon_f", "OpenFacebook", "facebookUrl", "https://www.facebook.com/leaplinggame"),
    ("TwitterButton", "icon_bird", "OpenTwitter", "twitterUrl", "https://twitter.com/leaplinggame"),
]


def centre_column(s):
    s.picture("Logo", image("logo"), 640, 122, 640, 192, anchor="top")
    # An achievement's toast rests between the logo and the play button.
    s.box("ToastSpot", 640, 258, 10, 10, anchor="center")
    s.pill("GameButton", "green", "Play", 640, 362, 400, 128, "GoGame.Ad",
           comp("GoGame", gameButton="GameButton", sceneClose="SceneClose"), icon="icon_play", size=64,
           anchor="center")
    s.pill("ShopButton", "orange", "Shop", 640, 492, 340, 100, "GoShop.Ad",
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


# The achievements in the order of the game's table: row name, medal, the number on it, the
# name and what earns it, as the game's achievement table has them.
ACHIEVEMENTS = [
    ("Level5", "medal_level", "5", "Reach level 5", "Play your way to level 5"),
    ("Level10", "medal_level", "10", "Reach level 10", "Play your way to level 10"),
    ("Level25", "medal_level", "25", "Reach level 25", "Play your way to level 25"),
    ("Level50", "medal_level", "50", "Reach level 50", "Play your way to level 50"),
    ("Powerup", "medal_powerup", "", "Powered up", "Buy a character item in the shop"),
    ("Morph", "medal_morph", "", "Shape shifter", "Buy a bear, a koala or a panda"),
    ("Helper", "medal_helper", "", "Butterfly friend", "Buy a butterfly in the shop"),
]
# The panel leaves the top band free for a toast (its spot at y 50).
PANEL_CX, PANEL_CY, PANEL_W, PANEL_H = 640, 406, 900, 604
ROW_TOP, ROW_STEP = 200, 58


def game_services(s):
    """Reports to the game services while the menu is shown (the banked level goes to the
    leaderboard, purchases unlock their achievements)."""
    s.map.obj(s.world, "Services", x=0, y=0, point=True, template="../templates/services.tx")


def achievements_button(s):
    # Under the quit button: the bird of the menu picture flies under the settings button
    # on a 4:3 screen.
    s.round_button("AchievementsButton", "icon_trophy", 86, 196, 96, "AchievementsPanel.Open",
                   target="Achievements", anchor="top-left")


def achievement_row(s, number, name, medal, badge, title, how):
    row = "Achievement" + name
    y = ROW_TOP + number * ROW_STEP
    left = PANEL_CX - PANEL_W / 2
    s.box(row, PANEL_CX, y, PANEL_W - 80, ROW_STEP - 6, parent="AchievementRows")
    s.panel(row + "Band", PANEL_CX, y, PANEL_W - 90, ROW_STEP - 8,
            "#40e8c98f" if number % 2 == 0 else "#00000000", 18, parent=row)
    s.picture(row + "Medal", image(medal), left + 84, y - 2, 58, 58, parent=row)
    if badge:
        s.text(row + "Number", badge, left + 84, y + 6, 44, 28, 26, color=INK, parent=row)
    s.text(row + "Title", title, left + 360, y - 12, 460, 30, 30, color=BROWN, align="left",
           parent=row)
    s.text(row + "How", how, left + 360, y + 15, 460, 26, 26, color="#ff9c7a52", align="left",
           parent=row)
    s.picture(row + "Lock", image("icon_lock"), left + 720, y, 34, 34, parent=row)
    s.text(row + "Status", "Locked", left + 740, y, 210, 40, 28, color=BROWN, align="right",
           parent=row)


def achievements_panel(s):
    """Opened by the trophy button: every achievement, locked or unlocked with its day, and
    the best level on the leaderboard. It keeps taps off the menu below while it is open."""
    s.box("Achievements", PANEL_CX, PANEL_CY, 10, 10,
          comp("AchievementsPanel", panel="AchievementsOverlay", rows="AchievementRows",
               bestLevel="AchievementsBestLevel", title="AchievementsTitle",
               leaderboard="LeaderboardPage", leaderboardRows="LeaderboardRows",
               leaderboardStatus="LeaderboardStatus"), anchor="center")
    s.box("AchievementsOverlay", 640, 360, 1280, 720, comp("UiImage", color="#b31d2a3a"),
          comp("UiButton"), anchor="stretch", visible=False)
    s.picture("AchievementsCard", image("panel"), PANEL_CX, PANEL_CY, PANEL_W, PANEL_H,
              parent="AchievementsOverlay", keep_aspect=False)
    s.box("ToastSpot", PANEL_CX, 50, 10, 10, parent="AchievementsOverlay")
    s.text("AchievementsTitle", "Achievements", PANEL_CX, 140, 600, 60, 54, outline=4,
           parent="AchievementsOverlay")
    s.round_button("AchievementsClose", "icon_close", PANEL_CX + PANEL_W / 2 - 52, 132, 84,
                   "AchievementsPanel.Close", target="Achievements", parent="AchievementsOverlay",
                   shortcut="jump")
    s.box("AchievementRows", PANEL_CX, PANEL_CY, 10, 10, parent="AchievementsOverlay")
    for number, entry in enumerate(ACHIEVEMENTS):
        achievement_row(s, number, *entry)
    s.panel("AchievementsBestPlate", PANEL_CX, 656, 420, 58, "#ff3a2431", 29,
            parent="AchievementsOverlay")
    s.picture("AchievementsBestIcon", image("icon_level"), PANEL_CX - 170, 654, 44, 44,
              parent="AchievementsOverlay")
    s.text("AchievementsBestLevel", "Best level: none yet", PANEL_CX + 20, 652, 340, 50, 32,
           color=GOLD, parent="AchievementsOverlay")


LEADERBOARD_TOP, LEADERBOARD_STEP = 166, 38


def leaderboard_page(s):
    """The other page of the panel: the online leaderboard's top ten, each place with its
    rank, name and level, and the player's own rank under them (or that it is offline)."""
    s.round_button("AchievementsToggle", "icon_level", PANEL_CX - PANEL_W / 2 + 52, 96, 84,
                   "AchievementsPanel.Toggle", target="Achievements", parent="AchievementsOverlay")
    s.box("LeaderboardPage", PANEL_CX, PANEL_CY, 10, 10, parent="AchievementsOverlay",
          visible=False)
    s.box("LeaderboardRows", PANEL_CX, PANEL_CY, 10, 10, parent="LeaderboardPage")
    left = PANEL_CX - PANEL_W / 2
    for place in range(10):
        row = "LeaderboardRow%d" % (place + 1)
        y = LEADERBOARD_TOP + place * LEADERBOARD_STEP
        s.box(row, PANEL_CX, y, PANEL_W - 80, LEADERBOARD_STEP - 4, parent="LeaderboardRows")
        s.panel(row + "Band", PANEL_CX, y, PANEL_W - 90, LEADERBOARD_STEP - 4,
                "#40e8c98f" if place % 2 == 0 else "#00000000", 14, parent=row)
        s.text(row + "Name", "", left + 330, y - 2, 520, 34, 28, color=BROWN, align="left",
               parent=row)
        s.text(row + "Score", "", left + 700, y - 2, 240, 34, 28, color=BROWN, align="right",
               parent=row)
    s.text("LeaderboardStatus", "Leaderboard offline", PANEL_CX, 566, 700, 40, 30,
           color="#ff9c7a52", parent="LeaderboardPage")


# The level map: ten levels a page in two rows; every slot holds its look, number, lock,
# results and the player's picture (shown at the level reached).
MAP_CX, MAP_CY, MAP_W, MAP_H = 640, 360, 940, 700
MAP_COLUMNS, MAP_ROWS = 5, 2
SLOT_W, SLOT_H, SLOT_STEP_X, SLOT_STEP_Y = 164, 196, 176, 210
SLOT_ROW_Y = 222
LOOK_COLOURS = (("Meadow", "#ff58b840"), ("Forest", "#ff2f7d52"), ("Desert", "#ffd99a4a"),
                ("Snow", "#ff5a4a8a"))
STAR_RULE = "A star for the flag, for every diamond, and for losing no heart"


def levels_button(s):
    # Narrow and a little left of the column: on a 4:3 screen the social links come close.
    s.pill("LevelsButton", "blue", "Levels", 630, 600, 232, 92, "LevelMap.Open", target="LevelMap",
           icon="icon_map", size=40, anchor="center")


def map_slot(s, number):
    slot = f"MapSlot{number}"
    column, row = (number - 1) % MAP_COLUMNS, (number - 1) // MAP_COLUMNS
    cx = MAP_CX + (column - (MAP_COLUMNS - 1) / 2) * SLOT_STEP_X
    cy = SLOT_ROW_Y + row * SLOT_STEP_Y
    top = cy - SLOT_H / 2
    s.box(slot, cx, cy, SLOT_W, SLOT_H, comp("UiButton", onClick=f"LevelMap.Slot{number}", target="LevelMap"),
          parent="MapSlots")
    for look, colour in LOOK_COLOURS:
        s.panel(slot + look, cx, cy, SLOT_W, SLOT_H, colour, 26, parent=slot)
    s.text(slot + "Number", str(number), cx, top + 38, SLOT_W - 20, 60, 48, outline=4, parent=slot)
    s.picture(slot + "Lock", image("icon_lock"), cx, cy + 28, 64, 64, parent=slot)
    s.text(slot + "Unplayed", "No stars yet", cx, cy + 20, SLOT_W - 12, 34, 24, outline=2, parent=slot)
    s.box(slot + "Result", cx, cy + 30, 10, 10, parent=slot)
    for i in range(3):
        s.picture(f"{slot}Star{i + 1}", image("icon_star"), cx + (i - 1) * 46, top + 92, 44, 44,
                  parent=slot + "Result")
    s.text(slot + "Time", "", cx, top + 132, SLOT_W - 12, 32, 24, outline=2, parent=slot + "Result")
    for i, (icon, part) in enumerate((("icon_diamond", "Diamonds"), ("icon_secret", "Secrets"))):
        x = cx - 40 + i * 80
        s.picture(slot + part + "Icon", image(icon), x - 16, top + 170, 30, 30, parent=slot + "Result")
        s.text(slot + part, "0", x + 16, top + 168, 36, 32, 24, outline=2, align="left",
               parent=slot + "Result")
    s.player_portrait(slot + "Here", cx, cy + 34, 118, parent=slot)


def level_map(s):
    """Opened by the levels button; it keeps taps off the menu below while it is open."""
    s.box("LevelMap", MAP_CX, MAP_CY, 10, 10,
          comp("LevelMap", panel="LevelMapOverlay", slots="MapSlots", previousPage="MapPreviousPage",
               nextPage="MapNextPage", pageLabel="MapPageLabel", sceneClose="SceneClose"), anchor="center")
    s.box("LevelMapOverlay", 640, 360, 1280, 720, comp("UiImage", color="#b31d2a3a"), comp("UiButton"),
          anchor="stretch", visible=False)
    s.picture("LevelMapCard", image("panel"), MAP_CX, MAP_CY, MAP_W, MAP_H, parent="LevelMapOverlay",
              keep_aspect=False)
    s.text("LevelMapTitle", "Levels", MAP_CX, 62, 600, 70, 54, outline=4, parent="LevelMapOverlay")
    s.round_button("MapCloseButton", "icon_close", MAP_CX + MAP_W / 2 - 56, 62, 84, "LevelMap.Close",
                   target="LevelMap", parent="LevelMapOverlay", shortcut="jump")
    s.box("MapSlots", MAP_CX, MAP_CY, 10, 10, parent="LevelMapOverlay")
    for number in range(1, MAP_COLUMNS * MAP_ROWS + 1):
        map_slot(s, number)
    nav_y = SLOT_ROW_Y + MAP_ROWS * SLOT_STEP_Y - 60
    s.round_button("MapPreviousPage", "icon_left", MAP_CX - 230, nav_y, 84, "LevelMap.PreviousPage",
                   target="LevelMap", parent="LevelMapOverlay")
    s.round_button("MapNextPage", "icon_right", MAP_CX + 230, nav_y, 84, "LevelMap.NextPage",
                   target="LevelMap", parent="LevelMapOverlay")
    s.text("MapPageLabel", "Levels 1 to 10", MAP_CX, nav_y - 4, 340, 50, 32, color="#ff6b4426",
           parent="LevelMapOverlay")
    s.picture("MapRuleStar", image("icon_star"), MAP_CX - 400, nav_y + 62, 38, 38, parent="LevelMapOverlay")
    s.text("MapStarRule", STAR_RULE, MAP_CX + 20, nav_y + 60, 800, 40, 26, color="#ff6b4426",
           parent="LevelMapOverlay")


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
    game_services(s)
    progress(s)
    achievements_button(s)
    # Before the panels, which cover it (and keep its taps) while open; the open panels dim
    # everything made before them.
    levels_button(s)
    achievements_panel(s)
    level_map(s)
    leaderboard_page(s)
    s.finish("main_menu.tmj")


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
