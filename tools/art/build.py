"""Regenerates every piece of Leapling's art into assets/.

    python3 tools/art/build.py            # everything
    python3 tools/art/build.py characters # only some groups
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import actors  # noqa: E402
import backdrop  # noqa: E402
import characters  # noqa: E402
import check  # noqa: E402
import elements  # noqa: E402
import enemies  # noqa: E402
import items  # noqa: E402
import looks  # noqa: E402
import mock  # noqa: E402
import particles  # noqa: E402
import pickups  # noqa: E402
import props  # noqa: E402
import screens  # noqa: E402
import terrain  # noqa: E402
import ui  # noqa: E402
import reviews  # noqa: E402
import app_icon  # noqa: E402

GROUPS = {
    "characters": characters.build,
    "items": items.build,
    "enemies": enemies.build,
    "elements": elements.build,
    "actors": actors.build,
    "pickups": pickups.build,
    "props": props.build,
    "terrain": terrain.build,
    "particles": particles.build,
    "backdrop": backdrop.build,
    "looks": looks.build,
    "ui": ui.build,
    "screens": screens.build,
    "reviews": reviews.build,
    "mock": mock.build,
    "appicon": app_icon.build,
}


def main(argv):
    names = argv or list(GROUPS)
    unknown = [n for n in names if n not in GROUPS]
    if unknown:
        sys.exit(f"unknown art group(s): {', '.join(unknown)}; known: {', '.join(GROUPS)}")
    for name in names:
        made = GROUPS[name]()
        print(f"{name}: {len(made)} images")
    problems = check.run()
    for problem in problems:
        print(f"problem: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print("checks passed")


if __name__ == "__main__":
    main(sys.argv[1:])
