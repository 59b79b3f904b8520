"""The player's own running, climbing and jumping and what each character item does to them,
read from the game's one table of them, game/player/CharacterItems.hpp, so that the player's
template and the shop's effect lines cannot drift from what the game does."""
import os
import re

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOURCE = os.path.join("game", "player", "CharacterItems.hpp")
ITEM_COUNT = 21


class Unreadable(Exception):
    pass


def _text():
    with open(os.path.join(ROOT, SOURCE)) as f:
        return f.read()


def _constant(text, name):
    found = re.search(rf"\b{name}\s*=\s*([0-9]+(?:\.[0-9]+)?)f\s*;", text)
    if not found:
        raise Unreadable(f"{SOURCE}: no '{name} = <number>f;' to read")
    return float(found.group(1))


def own_movement():
    """(running speed, climbing speed, jump force) of the player without items."""
    text = _text()
    return tuple(_constant(text, name) for name in ("kOwnMovementSpeed", "kOwnClimbSpeed",
                                                    "kOwnJumpForce"))


def item_effects():
    """(running speed or None, jump force or None) of character items 1 to 21."""
    text = _text()
    if "kCharacterItemEffects" not in text:
        raise Unreadable(f"{SOURCE}: no kCharacterItemEffects table to read")
    table = text.split("kCharacterItemEffects", 1)[1]
    rows = re.findall(r"\{\s*([^{},]*|\{\})\s*,\s*([^{},]*|\{\})\s*\}", table)
    effects = [tuple(None if v.strip() in ("{}", "") else float(v.rstrip("f")) for v in row)
               for row in rows]
    if len(effects) != ITEM_COUNT:
        raise Unreadable(f"{SOURCE}: kCharacterItemEffects has {len(effects)} rows, not {ITEM_COUNT}")
    return effects
