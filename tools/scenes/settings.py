"""Writes the settings screen, scene 15: assets/scenes/settings.tmj.

python3 tools/scenes/settings.py

Music, sound effects and vibration (On / Off), the side of the joystick (one button showing
the side, a tap swaps it), the jump button (Left / Right / Off) and the controls' size. Every button is named after the
handler it calls. On the radio rows a selected option wears a green face with a tick; the
setting components show and hide those faces.
"""
from ui_kit import BROWN, Screen, comp, image

PANEL = (640, 420, 940, 560)
ROW_Y = [200 + 86 * row for row in range(6)]
ICON_X = 236
LABEL_X = 400
OPTIONS_LEFT = 536
OPTIONS_RIGHT = 1080
BUTTON_H = 78


def option_centres(count):
    gap = 18
    width = (OPTIONS_RIGHT - OPTIONS_LEFT - gap * (count - 1)) / count
    return width, [OPTIONS_LEFT + width / 2 + i * (width + gap) for i in range(count)]


def row_heading(s, name, icon, words, y):
    s.picture(name + "RowIcon", image(icon), ICON_X, y, 76, 76, parent="Panel")
    s.text(name + "RowLabel", words, LABEL_X, y - 4, 220, 80, 44, color=BROWN, align="left",
           parent="Panel")


def radio_option(s, name, label, component, handler, cx, y, w, selected_face, selected):
    """A blue option button; its green 'selected' face is a child the setting shows. The
    scene shows the faces of a fresh store's values."""
    s.pill(name, "blue", label, cx, y, w, BUTTON_H, f"{component}.{handler}", target=component,
           parent="Panel", size=40)
    s.box(selected_face, cx, y, w, BUTTON_H, comp("UiImage", image=image("button_green")), parent=name,
          visible=selected)
    s.text(selected_face + "Label", label, cx, y - 6, w - 40, 80, 40, outline=3, parent=selected_face)
    # The tick sits on the button's top-right corner, clear of the label.
    s.panel(selected_face + "Badge", cx + w / 2 - 22, y - BUTTON_H / 2 + 8, 52, 52, "#ff3a2431", 26,
            parent=selected_face)
    s.picture(selected_face + "Tick", image("icon_check"), cx + w / 2 - 22, y - BUTTON_H / 2 + 8, 38, 38,
              parent=selected_face)


def on_off_row(s, setting, component, icon, words, y):
    row_heading(s, setting, icon, words, y)
    s.box(component, PANEL[0], y, 10, 10, comp(component, onButton=setting + "OnSelected",
                                               offButton=setting + "OffSelected"), parent="Panel")
    width, (left, right) = option_centres(2)
    radio_option(s, setting + "On", "On", component, "On", left, y, width, setting + "OnSelected", True)
    radio_option(s, setting + "Off", "Off", component, "Off", right, y, width, setting + "OffSelected",
                 False)


def joystick_row(s, y):
    """One button shows where the joystick is; a tap moves it to the other side."""
    row_heading(s, "Joystick", "icon_joystick", "Joystick", y)
    s.box("JoystickSettings", PANEL[0], y, 10, 10,
          comp("JoystickSettings", leftButton="JoystickLeft", rightButton="JoystickRight"), parent="Panel")
    width, (left, right) = option_centres(2)
    for name, label, icon in (("JoystickLeft", "Left", "icon_left"), ("JoystickRight", "Right", "icon_right")):
        handler = name[len("Joystick"):]
        s.pill(name, "green", label, left, y, width, BUTTON_H, "JoystickSettings." + handler,
               target="JoystickSettings", icon=icon, parent="Panel", size=40, visible=handler == "Left")
    controls_preview(s, right, y, width)


def controls_preview(s, cx, cy, width):
    """A small level screen beside the joystick's button: where the stick and the jump
    button stand with the settings as they are (the preview follows every tap)."""
    w, h = width, 80
    s.box("ControlsPreview", cx, cy, w, h, comp("UiImage", color="#ff8fd3ff", cornerRadius=18.0),
          comp("ControlsPreview", stick="PreviewStick", jump="PreviewJump", note="PreviewNote",
               cornerX=w / 2 - 36, sharedShift=52.0), parent="Panel")
    s.panel("PreviewGround", cx, cy + h / 2 - 14, w - 16, 12, "#ff5fae3c", 6, parent="ControlsPreview")
    s.picture("PreviewStick", image("joystick_base"), cx - w / 2 + 36, cy + 14, 44, 44,
              parent="ControlsPreview")
    s.picture("PreviewJump", image("button_jump"), cx + w / 2 - 36, cy + 14, 40, 40,
              parent="ControlsPreview")
    s.text("PreviewNote", "Stick up to jump", cx, cy - 24, w - 20, 32, 26, color=BROWN,
           parent="ControlsPreview")


def three_option_row(s, row, icon, words, component, options, selected, y):
    """A heading and three radio options; `options` are (handler, label, component field)."""
    row_heading(s, row, icon, words, y)
    s.box(component, PANEL[0], y, 10, 10,
          comp(component, **{field: f"{row}{handler}Selected" for handler, _, field in options}), parent="Panel")
    width, centres = option_centres(3)
    for (handler, label, _), cx in zip(options, centres):
        radio_option(s, row + handler, label, component, handler, cx, y, width, f"{row}{handler}Selected",
                     handler == selected)


def jump_row(s, y):
    three_option_row(s, "Jump", "icon_jump", "Jump", "JumpSelector",
                     (("Left", "Left", "leftButton"), ("Right", "Right", "rightButton"), ("Off", "Off", "offButton")),
                     "Right", y)


def size_row(s, y):
    """How large the on-screen stick and jump button are; they stay where they are."""
    three_option_row(s, "Size", "icon_joystick", "Size", "ControlsSizeSelector",
                     (("Smaller", "Smaller", "smallerButton"), ("Standard", "Usual", "standardButton"),
                      ("Larger", "Larger", "largerButton")), "Standard", y)


def main():
    s = Screen()
    s.menu_background()
    s.title("Settings")
    s.back_button()
    cx, cy, w, h = PANEL
    s.picture("Panel", image("panel"), cx, cy, w, h, anchor="center", keep_aspect=False)
    on_off_row(s, "Music", "MusicSelector", "icon_music", "Music", ROW_Y[0])
    on_off_row(s, "Sound", "SoundSelector", "icon_sound", "Sound", ROW_Y[1])
    on_off_row(s, "Vibration", "VibrationSelector", "icon_vibration", "Vibration", ROW_Y[2])
    joystick_row(s, ROW_Y[3])
    jump_row(s, ROW_Y[4])
    size_row(s, ROW_Y[5])
    s.finish("settings.tmj")


if __name__ == "__main__":
    main()
