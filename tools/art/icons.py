"""White 96 x 96 glyphs for buttons, each ringed by a soft dark outline.
A glyph is plain white shapes; holes are cut with the even-odd rule and the few
details use DETAIL."""

import math

from svg import circle, g, num, path, polygon, rect, rounded_star

W = "#ffffff"
DETAIL = "#4a6fb5"


def stroke(d, width=12):
    return path(d, fill="none", stroke=W, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")


def play():
    return [path("M34,22 Q30,20 30,26 L30,70 Q30,76 35,73 L73,52 Q78,48 73,44Z", fill=W,
                 stroke=W, stroke_width=6, stroke_linejoin="round")]


def shop():
    bag = "M22,38 Q22,34 26,34 L70,34 Q74,34 74,38 L78,76 Q78,82 72,82 L24,82 Q18,82 18,76Z"
    return [stroke("M36,40 L36,30 Q36,16 48,16 Q60,16 60,30 L60,40", 8),
            path(bag, fill=W),
            circle(36, 44, 3.5, fill=DETAIL), circle(60, 44, 3.5, fill=DETAIL),
            path(rounded_star(48, 63, 9, 4.2), fill=DETAIL)]


def settings():
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        c, s = math.cos(a), math.sin(a)
        cx, cy = 48 + 28 * c, 48 + 28 * s
        teeth.append(polygon([(cx - 8 * s - 3 * c, cy + 8 * c - 3 * s),
                              (cx + 8 * s - 3 * c, cy - 8 * c - 3 * s),
                              (cx + 6 * s + 9 * c, cy - 6 * c + 9 * s),
                              (cx - 6 * s + 9 * c, cy + 6 * c + 9 * s)], fill=W,
                             stroke=W, stroke_width=3, stroke_linejoin="round"))
    ring = "M48,20 a28,28 0 1,0 0.01,0Z M48,37 a11,11 0 1,1 -0.01,0Z"
    return teeth + [path(ring, fill=W, fill_rule="evenodd")]


def quit_door():
    frame = "M20,14 L58,14 Q62,14 62,18 L62,36 L54,36 L54,22 L28,22 L28,74 L54,74 L54,60 " \
            "L62,60 L62,78 Q62,82 58,82 L20,82 Q16,82 16,78 L16,18 Q16,14 20,14Z"
    door = "M28,22 L50,28 L50,80 L28,74Z"
    return [path(frame, fill=W), path(door, fill=W, opacity=0.85),
            circle(44, 52, 3, fill=DETAIL),
            stroke("M54,48 L80,48", 10), stroke("M70,38 L81,48 L70,58", 10)]


def back():
    return [stroke("M76,48 L24,48", 13), stroke("M44,28 L22,48 L44,68", 13)]


def music():
    d = ("M34,70 C34,78 26,82 20,80 C14,78 13,71 18,67 C23,63 30,63 34,66 L34,20 L74,12 "
         "L74,62 C74,70 66,74 60,72 C54,70 53,63 58,59 C63,55 70,55 74,58 L74,26 L40,32 L40,70Z")
    return [path(d, fill=W, stroke=W, stroke_width=2, stroke_linejoin="round")]


def sound():
    speaker = "M14,38 L30,38 L50,20 Q54,18 54,22 L54,74 Q54,78 50,76 L30,58 L14,58 Q10,58 10,54 " \
              "L10,42 Q10,38 14,38Z"
    return [path(speaker, fill=W), stroke("M64,36 Q72,48 64,60", 7),
            stroke("M74,26 Q88,48 74,70", 7)]


def gift():
    box = "M20,44 L76,44 L76,80 Q76,84 72,84 L24,84 Q20,84 20,80Z M44,44 L52,44 L52,84 L44,84Z"
    lid = "M14,32 Q14,28 18,28 L78,28 Q82,28 82,32 L82,42 L14,42Z M44,28 L52,28 L52,42 L44,42Z"
    bow = ("M48,28 C40,12 24,14 28,24 C30,30 40,30 48,28Z "
           "M48,28 C56,12 72,14 68,24 C66,30 56,30 48,28Z")
    return [path(box, fill=W, fill_rule="evenodd"), path(lid, fill=W, fill_rule="evenodd"),
            path(bow, fill=W)]


def camera():
    body = ("M18,30 L34,30 L40,20 L56,20 L62,30 L78,30 Q84,30 84,36 L84,74 Q84,80 78,80 "
            "L18,80 Q12,80 12,74 L12,36 Q12,30 18,30Z M48,38 a16,16 0 1,0 0.01,0Z")
    return [path(body, fill=W, fill_rule="evenodd"), circle(48, 54, 9, fill=W),
            circle(72, 40, 3.5, fill=DETAIL)]


def facebook_f():
    return [rect(14, 14, 68, 68, 18, fill=W),
            path("M58,82 L58,46 C58,36 62,32 72,32 M46,52 L70,52", fill="none", stroke=DETAIL,
                 stroke_width=11, stroke_linecap="round", stroke_linejoin="round")]


def bird():
    body = "M18,56 C18,36 36,28 52,32 C62,20 78,22 80,34 L90,38 L80,42 C80,62 64,76 44,76 " \
           "C30,76 20,70 14,64 L4,66 L10,56Z"
    return [path(body, fill=W), circle(70, 34, 4, fill=DETAIL),
            path("M30,52 C40,46 52,48 58,56 C48,64 36,62 30,52Z", fill=DETAIL, opacity=0.35)]


def check():
    return [stroke("M20,50 L40,70 L78,26", 15)]


def close():
    return [stroke("M26,26 L70,70 M70,26 L26,70", 15)]


def left():
    return [stroke("M58,20 L30,48 L58,76", 16)]


def right():
    return [stroke("M38,20 L66,48 L38,76", 16)]


def joystick():
    return [path("M14,72 Q14,62 48,62 Q82,62 82,72 Q82,84 48,84 Q14,84 14,72Z", fill=W),
            rect(44, 34, 8, 32, 4, fill=W), circle(48, 28, 14, fill=W),
            circle(43, 23, 4, fill=DETAIL, opacity=0.4)]


def jump():
    return [stroke("M48,82 L48,22", 14), stroke("M24,44 L48,18 L72,44", 14)]


def trophy():
    cup = "M28,16 L68,16 L66,46 Q64,60 48,62 Q32,60 30,46Z"
    handles = "M30,22 Q14,22 16,36 Q18,46 31,48 M66,22 Q82,22 80,36 Q78,46 65,48"
    return [path(cup, fill=W), stroke(handles, 7), rect(43, 60, 10, 12, 2, fill=W),
            rect(30, 70, 36, 12, 4, fill=W), path(rounded_star(48, 36, 10, 4.4), fill=DETAIL)]


def lock():
    body = "M22,44 Q22,40 26,40 L70,40 Q74,40 74,44 L74,78 Q74,82 70,82 L26,82 Q22,82 22,78Z"
    return [stroke("M34,40 L34,30 Q34,16 48,16 Q62,16 62,30 L62,40", 9), path(body, fill=W),
            circle(48, 58, 6, fill=DETAIL), rect(45, 58, 6, 14, 3, fill=DETAIL)]


def pause():
    return [rect(26, 20, 16, 56, 5, fill=W), rect(54, 20, 16, 56, 5, fill=W)]


def restart():
    # Three quarters of a circle, its arrowhead at the top.
    return [stroke("M48,22 A26,26 0 1,1 22,48", 12),
            polygon([(36, 8), (58, 22), (36, 36)], fill=W, stroke=W, stroke_width=4,
                    stroke_linejoin="round")]


def level_map():
    # A folded map with a path of dots to a cross.
    sheet = "M14,24 L36,16 L60,24 L82,16 L82,72 L60,80 L36,72 L14,80Z"
    return [path(sheet, fill=W), stroke("M36,16 L36,72", 4), stroke("M60,24 L60,80", 4),
            circle(26, 62, 4, fill=DETAIL), circle(38, 50, 4, fill=DETAIL),
            circle(52, 44, 4, fill=DETAIL),
            path("M62,30 L74,42 M74,30 L62,42", fill="none", stroke=DETAIL, stroke_width=5,
                 stroke_linecap="round")]


def vibration():
    # A phone between two pairs of shaking marks.
    phone = "M36,14 L60,14 Q66,14 66,20 L66,76 Q66,82 60,82 L36,82 Q30,82 30,76 L30,20 " \
            "Q30,14 36,14Z M36,24 L36,68 L60,68 L60,24Z"
    return [path(phone, fill=W, fill_rule="evenodd"), circle(48, 75, 3.5, fill=W),
            stroke("M20,34 L14,42 L20,50 L14,58", 6), stroke("M76,34 L82,42 L76,50 L82,58", 6)]


def shoe():
    # A sneaker from the side, toe to the right, with a stripe and a sole.
    upper = "M14,64 L16,30 Q17,24 23,25 L36,28 Q42,30 44,38 Q48,48 62,50 L78,54 Q88,58 86,66 Z"
    return [path(upper, fill=W, stroke=W, stroke_width=4, stroke_linejoin="round"),
            rect(10, 64, 80, 14, 7, fill=W),
            path("M26,40 L40,54", fill="none", stroke=DETAIL, stroke_width=5, stroke_linecap="round"),
            rect(14, 66, 72, 4, 2, fill=DETAIL, opacity=0.45)]


def hat():
    # A wide-brimmed hat with a band.
    crown = "M28,62 L32,26 Q34,16 48,16 Q62,16 64,26 L68,62Z"
    brim = "M8,66 Q8,56 48,56 Q88,56 88,66 Q88,76 48,76 Q8,76 8,66Z"
    return [path(crown, fill=W), path(brim, fill=W), rect(30, 46, 36, 9, 2, fill=DETAIL)]


def butterfly():
    wings = ("M47,44 C36,18 12,14 12,32 C12,46 28,50 44,50 C28,54 18,64 24,76 C32,86 44,70 47,56Z "
             "M49,44 C60,18 84,14 84,32 C84,46 68,50 52,50 C68,54 78,64 72,76 C64,86 52,70 49,56Z")
    return [path(wings, fill=W), rect(44, 34, 8, 40, 4, fill=DETAIL),
            stroke("M46,36 L38,18 M50,36 L58,18", 4), circle(30, 32, 5, fill=DETAIL, opacity=0.5),
            circle(66, 32, 5, fill=DETAIL, opacity=0.5)]


def bear():
    # A bear's head: round ears, a muzzle and a nose.
    return [circle(24, 26, 14, fill=W), circle(72, 26, 14, fill=W), circle(48, 52, 32, fill=W),
            circle(24, 26, 6, fill=DETAIL, opacity=0.45), circle(72, 26, 6, fill=DETAIL, opacity=0.45),
            circle(36, 46, 4.5, fill=DETAIL), circle(60, 46, 4.5, fill=DETAIL),
            path("M38,66 Q38,56 48,56 Q58,56 58,66 Q58,74 48,74 Q38,74 38,66Z", fill=DETAIL,
                 opacity=0.3),
            path("M42,60 Q48,56 54,60 Q52,66 48,66 Q44,66 42,60Z", fill=DETAIL)]


GLYPHS = {
    "play": play, "shop": shop, "settings": settings, "quit": quit_door, "back": back,
    "music": music, "sound": sound, "gift": gift, "camera": camera, "f": facebook_f, "bird": bird,
    "check": check, "close": close, "left": left, "right": right, "joystick": joystick,
    "jump": jump, "trophy": trophy, "lock": lock, "pause": pause, "restart": restart,
    "map": level_map, "vibration": vibration, "shoe": shoe, "hat": hat, "butterfly": butterfly,
    "bear": bear,
}


def glyph(doc, name, scale=1.0, x=0, y=0):
    """The glyph with its soft outline, scaled about its 96 px box."""
    ring = doc.outline_filter(radius=3.5 / max(scale, 0.1), soften=1.0, opacity=0.7, drop=1.5)
    items = GLYPHS[name]()
    return g([g(items, filter=ring)],
             transform=f"translate({num(x)} {num(y)}) scale({num(scale)})")

