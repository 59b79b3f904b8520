"""Writes Tiled 1.8 JSON files (maps, templates, children maps) the way Leapling reads them.

Used by the scripts that lay out our scenes; the files stay ordinary Tiled files that open
and edit in Tiled. Conventions:
  * tiles are 128x128 pixels, one world unit;
  * an object's components are class properties named after the component;
  * an object's class (Tiled 1.8 "type") is its tag;
  * object layers with the property ui=true are laid out on the 1280x720 canvas.
"""
import hashlib
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generated"))
import generated  # noqa: E402

# Maps and templates are written without spaces or line breaks: the game reads them, and a
# browser downloads them, a good deal faster; Tiled opens them all the same.
COMPACT = (",", ":")

TILE = 128


def comp(component, **members):
    """A component: a class property whose members are the component's fields."""
    return {"name": component, "type": "class", "propertytype": component, "value": members}


def prop(name, value, kind=None):
    if kind is None:
        kind = {bool: "bool", int: "int", float: "float"}.get(type(value), "string")
    return {"name": name, "type": kind, "value": value}


def _relative(path, start_file):
    return os.path.relpath(path, os.path.dirname(os.path.abspath(start_file)))


class Map:
    def __init__(self, width, height, background=None, properties=None):
        self.width = width
        self.height = height
        self.background = background
        self.properties = properties or []
        self.tilesets = []  # (firstgid, absolute path, tilecount)
        self.layers = []
        self.next_id = 1
        self.next_layer = 1

    def add_tileset(self, tsj_path):
        with open(tsj_path) as f:
            count = json.load(f)["tilecount"]
        first = 1 + sum(c for _, _, c in self.tilesets)
        self.tilesets.append((first, os.path.abspath(tsj_path), count))
        return first

    def gid(self, tsj_path, frame=0):
        path = os.path.abspath(tsj_path)
        for first, p, _ in self.tilesets:
            if p == path:
                return first + frame
        return self.add_tileset(tsj_path) + frame

    def _layer(self, layer):
        layer["id"] = self.next_layer
        self.next_layer += 1
        layer.setdefault("opacity", 1)
        layer.setdefault("visible", True)
        layer.setdefault("x", 0)
        layer.setdefault("y", 0)
        self.layers.append(layer)
        return layer

    def tile_layer(self, name, data, physics_layer=None):
        """`data`: a list of rows (top first) of gids, 0 for empty."""
        assert len(data) == self.height and all(len(r) == self.width for r in data), name
        layer = {"name": name, "type": "tilelayer", "width": self.width, "height": self.height,
                 "data": [g for row in data for g in row]}
        if physics_layer:
            layer["properties"] = [prop("physicsLayer", physics_layer)]
        return self._layer(layer)

    def image_layer(self, name, image, parallax=(1.0, 1.0), repeatx=False, offset=(0, 0), scale=None,
                    opacity=1.0):
        layer = {"name": name, "type": "imagelayer", "image": image, "parallaxx": parallax[0],
                 "parallaxy": parallax[1], "repeatx": repeatx, "offsetx": offset[0],
                 "offsety": offset[1], "opacity": opacity}
        if scale is not None:
            layer["properties"] = [prop("scale", float(scale))]
        return self._layer(layer)

    def object_layer(self, name, ui=False):
        layer = {"name": name, "type": "objectgroup", "draworder": "index", "objects": []}
        if ui:
            layer["properties"] = [prop("ui", True)]
        return self._layer(layer)

    def obj(self, layer, name=None, x=0, y=0, w=None, h=None, cls=None, gid=None, template=None,
            props=None, visible=None, point=False):
        """x, y: Tiled pixels (top-left of the box; bottom-left for tile objects).

        A copy of a template writes only what it changes, as Tiled does, so the template's
        own class, size and shown flag hold unless given here."""
        given = {"name": name, "type": cls, "x": x, "y": y, "width": w, "height": h,
                 "rotation": None, "visible": visible}
        defaults = {} if template is not None else {"name": "", "type": "", "width": 0, "height": 0,
                                                     "rotation": 0, "visible": True}
        o = {"id": self.next_id}
        for key, value in given.items():
            if value is not None:
                o[key] = value
            elif key in defaults:
                o[key] = defaults[key]
        self.next_id += 1
        if gid is not None:
            o["gid"] = gid
        if template is not None:
            o["template"] = template
        if point:
            o["point"] = True
        if props:
            o["properties"] = props
        layer["objects"].append(o)
        return o

    def to_json(self, path):
        tilesets = [{"firstgid": first, "source": _relative(p, path)} for first, p, _ in self.tilesets]
        data = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
                "renderorder": "right-down", "width": self.width, "height": self.height,
                "tilewidth": TILE, "tileheight": TILE, "infinite": False,
                "nextlayerid": self.next_layer, "nextobjectid": self.next_id,
                "tilesets": tilesets, "layers": self.layers}
        if self.background:
            data["backgroundcolor"] = self.background
        if self.properties:
            data["properties"] = self.properties
        return data

    def save(self, path):
        generated.write(path, json.dumps(self.to_json(path), separators=COMPACT) + "\n")


def save_template(path, obj, tileset=None):
    """A Tiled template (.tx, JSON form): one object, with the tileset of its tile if it has one."""
    data = {"type": "template", "object": obj}
    if tileset:
        data["tileset"] = {"firstgid": 1, "source": _relative(tileset, path)}
    generated.write(path, json.dumps(data, separators=COMPACT) + "\n")


def template_object(name="", w=0, h=0, cls="", props=None, gid=None, visible=True):
    o = {"name": name, "type": cls, "width": w, "height": h, "rotation": 0, "visible": visible}
    if gid is not None:
        o["gid"] = gid
    if props:
        o["properties"] = props
    return o


# ---------------------------------------------------------------- generated files

STAMP_PLACEHOLDER = "0" * 16
STAMP_RE = re.compile(r'"generatedStamp",\s*"type":\s*"string",\s*"value":\s*"([0-9a-f]{16})"')


def _stamped_text(m, path, script):
    """The map's file text, carrying a stamp: the script that wrote it and a hash of the text,
    so a later run can tell a file it wrote from one edited since (in Tiled, say)."""
    m.properties = [p for p in m.properties if p["name"] not in ("generatedBy", "generatedStamp")]
    m.properties += [prop("generatedBy", script), prop("generatedStamp", STAMP_PLACEHOLDER)]
    text = json.dumps(m.to_json(path), separators=COMPACT) + "\n"
    digest = hashlib.sha256(text.encode("utf-8")).hexdigest()[:16]
    return text.replace(f'"value":"{STAMP_PLACEHOLDER}"', f'"value":"{digest}"', 1)


def _untouched(text):
    """True when the text is exactly as a script stamped it."""
    found = STAMP_RE.search(text)
    if not found:
        return False
    blank = text[:found.start(1)] + STAMP_PLACEHOLDER + text[found.end(1):]
    return hashlib.sha256(blank.encode("utf-8")).hexdigest()[:16] == found.group(1)


def save_generated(m, path):
    """Writes a generated map, stamped with the script that makes it. A file edited since
    it was written (its stamp no longer matches) is left alone unless the run is forced:
    the map is then its own source. The run names it either way."""
    script = generated.script()
    text = _stamped_text(m, path, script)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old is not None and old != text and not _untouched(old) and not generated.forced():
        generated.differs(path, f"was edited since {script} wrote it and is left as it is",
                          f"keep the edits (the map is now its source) or run python3 {script} --force")
        return
    generated.write(path, text)


def generated_main(maps, script_file, argv, also=None):
    """The command line of a script that writes generated maps: `maps` is a list of
    (path, function making the map); `also` makes the script's other files. --force
    overwrites edited maps; --check only compares, and fails when a file differs from what
    the script makes."""
    rest = generated.start(script_file, argv)
    if rest:
        print(f"unknown argument(s): {' '.join(rest)}; known: --check, --force", file=sys.stderr)
        return 2
    for path, make in maps:
        save_generated(make(), path)
    if also:
        also()
    return generated.finish()
