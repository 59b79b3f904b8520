"""Regenerates every piece of Leapling's art into assets/.

    python3 tools/art/build.py            # everything
    python3 tools/art/build.py characters # only some groups
    python3 tools/art/build.py --check    # writes nothing; names each file that differs
    python3 tools/art/build.py --force    # renders every picture again

A picture whose stamp says it was drawn from the SVG the scripts make now is not rendered
again (tools/generated/generated.py).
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
import generated  # noqa: E402  (on the path through svg)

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
    names = generated.start(__file__, argv) or list(GROUPS)
    unknown = [n for n in names if n not in GROUPS]
    if unknown:
        sys.exit(f"unknown art group(s): {', '.join(unknown)}; known: {', '.join(GROUPS)}")
    for name in names:
        made = GROUPS[name]()
        if not generated.checking():
            print(f"{name}: {len(made)} images")
    if generated.checking():
        # The pictures are what the build made and checked when it drew them.
        sys.exit(generated.finish())
    if generated.finish():
        sys.exit(1)
    problems = check.run()
    for problem in problems:
        print(f"problem: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print("checks passed")


if __name__ == "__main__":
    main(sys.argv[1:])
