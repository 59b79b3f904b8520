"""Writes what every level shows around the play: the keys hint, the heart leaving the
hearts counter on a respawn, the pause button, the pause panel, the screen's curtain and
the two cards over it ("Try again", "Level complete").

python3 tools/scenes/level_hud.py

Templates in assets/templates/: controls_hint.tx, heart_loss_cue.tx, pause_button.tx,
pause_menu.tx and level_cards.tx, each with its _children.tmj. A level script places them
all, last in its interface layer, with one line:

    level_hud.place(m, layer)

The pause menu keeps running while the level is paused (its object says so), so its
buttons answer and its curtain closes while nothing else moves. The cards are drawn above
the curtain.
"""
import os
import sys

from ui_kit import BROWN, GOLD, TEMPLATES, Screen, comp, image, prop, save_template, template_object
import generated  # noqa: E402  (on the path through tiled)

PAUSE_CHILDREN = "pause_menu_children.tmj"
CARD_CHILDREN = "level_cards_children.tmj"

# The top bar's button: thumb-sized, in the top-right corner, clear of the hearts counter.
PAUSE_BUTTON = (1280 - 40 - 44, 52, 88)
PANEL = (640, 372, 720, 580)
ROWS = [256, 366, 470, 574]
PILL_W, PILL_H = 440, 96
TOGGLE_W = 232


def pause_button():
    cx, cy, d = PAUSE_BUTTON
    save_template(os.path.join(TEMPLATES, "pause_button.tx"), template_object(
        "PauseButton", w=d, h=d, props=[
            prop("anchor", "top-right"),
            comp("UiButton", onClick="PauseMenu.Pause", target="PauseMenu",
                 image=image("button_round"), pressedImage=image("button_round_pressed")),
            prop("children", "pause_button_children.tmj", "file")]))
    s = Screen()
    s.map.properties = [prop("originX", cx), prop("originY", cy)]
    s.picture("PauseButtonIcon", image("icon_pause"), cx, cy - d * 0.04, d * 0.56, d * 0.56)
    s.map.save(os.path.join(TEMPLATES, "pause_button_children.tmj"))


def toggle(s, setting, icon, cx, cy):
    """Two pills in one place: the one for the current value shows, and a tap flips it.
    Each is named after the handler it calls: "MusicOff" shows while the music is on. The
    label states the setting as it is ("Music: On"), in green for on and red for off."""
    component = setting + "Selector"
    s.box(component, cx, cy, 10, 10, comp(component, onButton=setting + "Off", offButton=setting + "On"),
          parent="PausePanel")
    for handler, colour, state in (("Off", "green", "on"), ("On", "red", "off")):
        s.pill(setting + handler, colour, f"{setting}: {state.capitalize()}", cx, cy, TOGGLE_W, 88,
               f"{component}.{handler}", target=component, icon=icon, parent="PausePanel", size=30,
               visible=handler == "Off")


def pause_children():
    s = Screen()
    s.map.properties = [prop("originX", 640.0), prop("originY", 360.0)]
    # Wide and tall enough for every screen shape; its button only keeps taps off the level.
    s.box("PausePanel", 640, 360, 4000, 2400, comp("UiImage", color="#b0101a2a"), comp("UiButton"))
    cx, cy, w, h = PANEL
    s.picture("PauseCard", image("panel"), cx, cy, w, h, parent="PausePanel", keep_aspect=False)
    s.text("PauseTitle", "Paused", cx, cy - h / 2 + 70, 520, 100, 64, color=BROWN, parent="PausePanel")
    s.pill("ResumeButton", "green", "Resume", cx, ROWS[0], PILL_W, PILL_H, "PauseMenu.Resume",
           target="PauseMenu", icon="icon_play", parent="PausePanel", size=44)
    s.pill("RestartLevelButton", "orange", "Restart level", cx, ROWS[1], PILL_W, PILL_H,
           "PauseMenu.RestartLevel", target="PauseMenu", icon="icon_restart", parent="PausePanel",
           size=40)
    toggle(s, "Music", "icon_music", cx - TOGGLE_W / 2 - 10, ROWS[2])
    toggle(s, "Sound", "icon_sound", cx + TOGGLE_W / 2 + 10, ROWS[2])
    s.pill("PauseMenuButton", "blue", "Main menu", cx, ROWS[3], PILL_W, PILL_H, "PauseMenu.MainMenu",
           target="PauseMenu", icon="icon_back", parent="PausePanel", size=40)
    progress(s)
    s.map.save(os.path.join(TEMPLATES, PAUSE_CHILDREN))


PROGRESS = (640, 692, 760, 52)  # the attempt's progress, in a strip under the card
PROGRESS_PARTS = [("PauseCoins", "icon_coin"), ("PauseDiamonds", "icon_diamond"),
                  ("PauseSecrets", "icon_secret"), ("PauseTime", "icon_time")]


def progress(s):
    cx, cy, w, h = PROGRESS
    s.box("PauseProgress", cx, cy, w, h, comp("UiImage", color="#e63a2431", cornerRadius=float(h / 2)),
          comp("PauseProgress", coins="PauseCoins", diamonds="PauseDiamonds", secrets="PauseSecrets",
               time="PauseTime"), parent="PausePanel")
    step = w / len(PROGRESS_PARTS)
    for i, (name, icon) in enumerate(PROGRESS_PARTS):
        x = cx - w / 2 + step * i + 36
        s.picture(name + "Icon", image(icon), x, cy, 38, 38, parent="PauseProgress")
        s.text(name, "0/0", x + 26 + 65, cy - 3, 130, 44, 30, outline=2, align="left", parent="PauseProgress")


def pause_menu():
    pause_children()
    save_template(os.path.join(TEMPLATES, "pause_menu.tx"), template_object(
        "PauseMenu", w=0, h=0, props=[
            prop("anchor", "center"),
            prop("runsWhilePaused", True),
            comp("PauseMenu", panel="PausePanel", pauseButton="PauseButton", sceneClose="SceneClose"),
            prop("children", PAUSE_CHILDREN, "file")]))


CARD = (640, 384, 860, 560)  # the results card: centre x, centre y, width, height
RESULT_ROWS = [("LevelCompleteTime", "icon_time", "0.00 s"), ("LevelCompleteCoins", "icon_coin", "0/0"),
               ("LevelCompleteDiamonds", "icon_diamond", "0/0"), ("LevelCompleteSecrets", "icon_secret", "0/0"),
               ("LevelCompleteHearts", "icon_heart", "+0")]


def result_row(s, name, icon, words, cx, cy):
    s.picture(name + "Icon", image(icon), cx - 150, cy, 52, 52, parent="LevelCompleteCard")
    s.text(name, words, cx + 40, cy - 3, 320, 54, 40, color=GOLD, outline=3, align="left",
           parent="LevelCompleteCard")


def card_children():
    s = Screen()
    s.map.properties = [prop("originX", 640.0), prop("originY", 360.0)]
    s.panel("TryAgainCard", 640, 360, 560, 200, "#ff3a2431", 48, visible=False)
    s.text("TryAgainText", "Try again", 640, 350, 520, 120, 84, color=GOLD, outline=5,
           parent="TryAgainCard")
    cx, cy, w, h = CARD
    top = cy - h / 2
    # The card dims the level behind it and keeps its taps: the play is over.
    s.box("LevelCompleteCard", 640, 360, 4000, 2400, comp("UiImage", color="#80101a2a"), comp("UiButton"),
          visible=False)
    s.panel("LevelCompletePanel", cx, cy, w, h, "#f03a2431", 48, parent="LevelCompleteCard")
    s.text("LevelCompleteTitle", "Level complete", cx, top + 56, 700, 84, 60, outline=5,
           parent="LevelCompleteCard")
    for i in range(3):
        s.picture(f"LevelCompleteStar{i + 1}", image("icon_star"), cx + (i - 1) * 92, top + 138 - (12 if i == 1 else 0),
                  86, 86, parent="LevelCompleteCard")
    s.player_portrait("LevelCompletePlayer", cx - 260, top + 290, 210, parent="LevelCompleteCard")
    for i, (name, icon, words) in enumerate(RESULT_ROWS):
        result_row(s, name, icon, words, cx + 110, top + 200 + i * 54)
    s.text("LevelCompleteNewBest", "New best!", cx + 300, top + 197, 200, 44, 32, color="#ff7dff8a",
           outline=3, parent="LevelCompleteCard")
    buttons_y = top + h - 62
    for name, colour, label, icon, x in (("ReplayButton", "orange", "Replay", "icon_restart", cx - 250),
                                         ("MapButton", "blue", "Map", "icon_map", cx),
                                         ("NextButton", "green", "Next", "icon_play", cx + 250)):
        s.pill(name, colour, label, x, buttons_y, 236, 96, f"LevelCompleteCard.{label}",
               target="LevelCards", icon=icon, parent="LevelCompleteCard", size=40)
    s.map.save(os.path.join(TEMPLATES, CARD_CHILDREN))


def level_cards():
    card_children()
    save_template(os.path.join(TEMPLATES, "level_cards.tx"), template_object(
        "LevelCards", w=0, h=0, props=[
            prop("anchor", "center"),
            comp("LevelCompleteCard", card="LevelCompleteCard", coins="LevelCompleteCoins",
                 diamonds="LevelCompleteDiamonds", hearts="LevelCompleteHearts",
                 secrets="LevelCompleteSecrets", time="LevelCompleteTime", newBest="LevelCompleteNewBest",
                 star1="LevelCompleteStar1", star2="LevelCompleteStar2", star3="LevelCompleteStar3"),
            comp("LevelTally"),
            prop("children", CARD_CHILDREN, "file")]))


HINT = (640, 646, 640, 60)  # centre x, centre y, width, height: bottom middle


def controls_hint():
    """The keys, for a player on a keyboard or a gamepad (the touch controls hide then)."""
    cx, cy, w, h = HINT
    s = Screen()
    s.map.properties = [prop("originX", cx), prop("originY", cy)]
    # Shown to keys and pads, but a first thumb on it must reach the stick's area under it.
    s.box("ControlsHintCard", cx, cy, w, h,
          comp("UiImage", color="#d93a2431", cornerRadius=h / 2, blocksPointers=False), visible=False)
    s.text("ControlsHintText", "Run: arrows or A D  ·  Jump: Space  ·  Pause: Esc", cx, cy - 3,
           w - 40, h - 8, 28, outline=2, parent="ControlsHintCard")
    s.map.save(os.path.join(TEMPLATES, "controls_hint_children.tmj"))
    save_template(os.path.join(TEMPLATES, "controls_hint.tx"), template_object(
        "ControlsHint", w=0, h=0, props=[
            prop("anchor", "bottom"),
            comp("ControlsHint", card="ControlsHintCard", showSeconds=6.0),
            prop("children", "controls_hint_children.tmj", "file")]))


def touch_hint():
    """Level 1's cards for a touch player: where a thumb runs and where to tap to jump. The
    component puts each over the control the settings show."""
    s = Screen()
    s.map.properties = [prop("originX", 0.0), prop("originY", 0.0)]
    for name, words, w in (("StickHintCard", "Thumb here to run", 300), ("JumpHintCard", "Tap here to jump", 280)):
        # A thumb on a card reaches the control under it.
        s.box(name, w / 2, 30, w, 60, comp("UiImage", color="#e63a2431", cornerRadius=30.0, blocksPointers=False),
              visible=False)
        s.text(name + "Text", words, w / 2, 27, w - 24, 52, 30, outline=2, parent=name)
    s.map.save(os.path.join(TEMPLATES, "touch_hint_children.tmj"))
    save_template(os.path.join(TEMPLATES, "touch_hint.tx"), template_object(
        "TouchHint", w=0, h=0, props=[
            prop("anchor", "top-left"),
            comp("TouchHint", stickCard="StickHintCard", jumpCard="JumpHintCard", leftStick="LeftJoystick",
                 rightStick="RightJoystick", leftJump="JumpLeft", rightJump="JumpRight"),
            prop("children", "touch_hint_children.tmj", "file")]))


def controls_size():
    save_template(os.path.join(TEMPLATES, "controls_size.tx"), template_object(
        "ControlsSize", props=[comp("ControlsSize", leftStick="LeftJoystick", rightStick="RightJoystick",
                                    leftJump="JumpLeft", rightJump="JumpRight")]))


# Below the heart of the hearts counter (top right, left of the pause button).
HEART_CUE = (1280 - 48 + 20 - 176 - 112 + 32, 112)


def heart_loss_cue():
    """A heart with "-1" that drops from the hearts counter when a respawn spends one."""
    cx, cy = HEART_CUE
    s = Screen()
    s.map.properties = [prop("originX", cx), prop("originY", cy)]
    s.box("HeartLossCueShown", cx, cy, 10, 10, visible=False)
    s.picture("HeartLossCueHeart", image("icon_heart"), cx, cy, 52, 52, parent="HeartLossCueShown")
    s.text("HeartLossCueText", "-1", cx + 46, cy - 2, 60, 48, 32, outline=3, align="left",
           parent="HeartLossCueShown")
    s.map.save(os.path.join(TEMPLATES, "heart_loss_cue_children.tmj"))
    save_template(os.path.join(TEMPLATES, "heart_loss_cue.tx"), template_object(
        "HeartLossCue", w=0, h=0, props=[
            prop("anchor", "top-right"),
            comp("HeartLossCue", cue="HeartLossCueShown", heart="HeartLossCueHeart"),
            prop("children", "heart_loss_cue_children.tmj", "file")]))


def place(m, layer):
    """The keys hint, the pause button and menu, the curtain and the cards, in this drawing
    order."""
    m.obj(layer, "ControlsHint", x=HINT[0], y=HINT[1], template="../templates/controls_hint.tx")
    m.obj(layer, "TouchHint", x=0, y=0, template="../templates/touch_hint.tx")
    m.obj(layer, "ControlsSize", x=0, y=0, template="../templates/controls_size.tx")
    m.obj(layer, "HeartLossCue", x=HEART_CUE[0], y=HEART_CUE[1], template="../templates/heart_loss_cue.tx")
    cx, cy, d = PAUSE_BUTTON
    m.obj(layer, "PauseButton", x=cx - d / 2, y=cy - d / 2, template="../templates/pause_button.tx")
    m.obj(layer, "PauseMenu", x=640, y=360, template="../templates/pause_menu.tx")
    m.obj(layer, "SceneClose", x=0, y=0, w=1280, h=720, template="../templates/curtain.tx")
    m.obj(layer, "LevelCards", x=640, y=360, template="../templates/level_cards.tx")


def main():
    controls_hint()
    touch_hint()
    controls_size()
    heart_loss_cue()
    pause_button()
    pause_menu()
    level_cards()


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
