"""The shared puppet: one skeleton for the kids, the three bears and the two
enemies, so every variant keeps its head and feet in the same place and the
item overlays fit every frame of every variant.

Frame conventions (192 x 192): pivot at x = 96, feet on the baseline y = 172,
head centre near (100, 78). Angles are in degrees from straight down;
positive swings a limb forward (to the right, the way the figure faces).
"""

import math
from dataclasses import dataclass, field, replace

PIVOT_X = 96.0
BASELINE_Y = 172.0
HEAD = (100.0, 78.0)
HEAD_RX = 36.0
HEAD_RY = 33.0
HIP_Y = 134.5
THIGH = 14.0
SHIN = 14.0
UPPER_ARM = 12.0
FOREARM = 11.0
SOLE = 9.5  # from the ankle joint down to the outside of the sole's outline


@dataclass
class Pose:
    bob: float = 0.0          # whole body moves down by this (px)
    squash: float = 0.0       # breathing: torso and head sink, hips stay
    lean: float = 0.0         # torso tilt, degrees clockwise (forward)
    head_dx: float = 0.0
    head_dy: float = 0.0
    head_rot: float = 0.0
    # (thigh angle, knee bend, foot rotation; foot rotation positive = toe down)
    front_leg: tuple = (0.0, 0.0, 0.0)
    back_leg: tuple = (0.0, 0.0, 0.0)
    # (shoulder angle, elbow bend)
    front_arm: tuple = (-4.0, 8.0)
    back_arm: tuple = (4.0, 8.0)
    eyes: str = "open"        # open, closed, x, spiral, wide
    mouth: str = "smile"      # smile, open, o, flat, grin
    view: str = "side"        # side (facing right) or back (climbing)
    swing: float = 0.0        # ponytail / ribbon sway, degrees
    extras: dict = field(default_factory=dict)


def _along(origin, angle_deg, length):
    a = math.radians(angle_deg)
    return (origin[0] + length * math.sin(a), origin[1] + length * math.cos(a))


def rotate_point(p, centre, deg):
    a = math.radians(deg)
    dx, dy = p[0] - centre[0], p[1] - centre[1]
    return (centre[0] + dx * math.cos(a) - dy * math.sin(a),
            centre[1] + dx * math.sin(a) + dy * math.cos(a))


@dataclass
class Limb:
    root: tuple
    joint: tuple
    end: tuple
    foot_rot: float = 0.0


@dataclass
class Skeleton:
    pose: Pose
    hip: tuple
    neck: tuple
    head: tuple
    front_leg: Limb
    back_leg: Limb
    front_arm: Limb
    back_arm: Limb
    back_point: tuple       # middle of the back, where packs and strings attach

    @property
    def view(self):
        return self.pose.view


def _leg(hip, pose):
    thigh, bend, foot_rot = pose
    knee = _along(hip, thigh, THIGH)
    ankle = _along(knee, thigh - bend, SHIN)
    return Limb(hip, knee, ankle, foot_rot)


def _arm(shoulder, pose, upper=UPPER_ARM, fore=FOREARM):
    angle, bend = pose
    elbow = _along(shoulder, angle, upper)
    hand = _along(elbow, angle + bend, fore)
    return Limb(shoulder, elbow, hand)


def _back_leg_lift(hip, lift):
    """Seen from behind a raised foot just sits higher under its hip."""
    knee = (hip[0], hip[1] + THIGH - lift * 0.4)
    return Limb(hip, knee, (hip[0], hip[1] + THIGH + SHIN - lift), 0.0)


def build(pose):
    """Joint positions for a pose."""
    hip = (PIVOT_X, HIP_Y + pose.bob)
    if pose.view == "back":
        hip_front, hip_back = (PIVOT_X + 8, hip[1]), (PIVOT_X - 8, hip[1])
        sh_front, sh_back = (PIVOT_X + 15, 113 + pose.bob), (PIVOT_X - 15, 113 + pose.bob)
        head = (PIVOT_X + 3 + pose.head_dx, HEAD[1] + pose.bob + pose.head_dy)
    else:
        hip_front, hip_back = (PIVOT_X + 5, hip[1]), (PIVOT_X - 5, hip[1])
        top = pose.squash
        sh_front = rotate_point((PIVOT_X + 5, 114 + top + pose.bob), hip, pose.lean)
        sh_back = rotate_point((PIVOT_X - 4, 114 + top + pose.bob), hip, pose.lean)
        head = (HEAD[0] + pose.head_dx, HEAD[1] + pose.bob + pose.squash + pose.head_dy)
    neck = rotate_point((PIVOT_X + 1, 106 + pose.squash + pose.bob), hip, pose.lean)
    if pose.view == "back":
        back_point = (PIVOT_X, 122 + pose.bob)
        return Skeleton(pose, hip, neck, head,
                        _back_leg_lift(hip_front, pose.extras.get("lift_right", 0.0)),
                        _back_leg_lift(hip_back, pose.extras.get("lift_left", 0.0)),
                        _arm(sh_front, pose.front_arm, 15, 14),
                        _arm(sh_back, pose.back_arm, 15, 14), back_point)
    back_point = rotate_point((PIVOT_X - 17, 122 + pose.squash + pose.bob), hip, pose.lean)
    upper, fore = (15, 14) if pose.extras.get("long_arms") else (UPPER_ARM, FOREARM)
    return Skeleton(pose, hip, neck, head,
                    _leg(hip_front, pose.front_leg), _leg(hip_back, pose.back_leg),
                    _arm(sh_front, pose.front_arm, upper, fore),
                    _arm(sh_back, pose.back_arm, upper, fore), back_point)


def lowest_sole(pose):
    s = build(pose)
    return max(s.front_leg.end[1], s.back_leg.end[1]) + SOLE


def grounded(pose, lift=0.0):
    """Shift the pose so its lowest foot stands on the baseline (minus lift)."""
    drop = BASELINE_Y - lift - lowest_sole(pose)
    return replace(pose, bob=pose.bob + drop)


# ---------------------------------------------------------------- the 16 frames


def idle_poses():
    out = []
    for i, sink in enumerate((0.0, 1.0, 2.0, 1.0)):
        sway = (0, 2, 4, 2)[i]
        out.append(Pose(squash=sink, front_arm=(-4 - sway, 10 + sway), back_arm=(5 + sway, 8),
                        eyes="closed" if i == 3 else "open", extras={"cape": 6 + sway}))
    return out


# Run keys for one stride: (front leg, back leg, front arm, back arm, lift).
# The second stride is the same with the legs and arms swapped.
RUN_KEYS = [
    ((40, 10, -12), (-44, 44, 30), (-40, 80), (52, 80), 2.5),  # contact
    ((26, 34, 0), (-20, 92, 40), (-18, 80), (30, 80), 0.0),    # down
    ((-14, 8, 8), (66, 100, 0), (30, 80), (-22, 80), 4.0),     # passing, up
]


def run_poses():
    out = []
    for swap in (False, True):
        for front, back, arm_f, arm_b, lift in RUN_KEYS:
            if swap:
                front, back, arm_f, arm_b = back, front, arm_b, arm_f
            pose = Pose(lean=7, head_dx=2, front_leg=front, back_leg=back, front_arm=arm_f,
                        back_arm=arm_b, mouth="grin", swing=16 + 5 * lift,
                        extras={"cape": 48 + 4 * lift})
            pose = grounded(pose, lift)
            # the head may bob only a little, items ride on it; a foot may float instead
            out.append(replace(pose, bob=max(-3.5, min(3.5, pose.bob))))
    return out


# Chibi arms are short next to the big head, so "arms up" throws them out to
# the sides where they stay visible below the head's rim.
def jump_pose():
    return Pose(bob=-3, lean=-2, front_leg=(72, 74, -6), back_leg=(-26, 12, 34),
                front_arm=(96, 22), back_arm=(-128, -18), mouth="open", eyes="wide",
                swing=-8, extras={"long_arms": True, "cape": 22})


def fall_pose():
    return Pose(bob=-1, front_leg=(24, 30, 8), back_leg=(-18, 24, 18),
                front_arm=(104, -20), back_arm=(-112, 14), mouth="o", eyes="wide", swing=28,
                extras={"long_arms": True, "cape": 115})


def climb_poses():
    out = []
    # hands alternate on the rungs; the foot under the raised hand climbs too
    # (right shoulder angle, left shoulder angle): 125 is a hand up high, 80 low
    reach = [(150, 92), (122, 122), (92, 150), (122, 122)]
    steps = [(0, 10), (5, 5), (10, 0), (5, 5)]
    for i in range(4):
        right, left = reach[i]
        right_lift, left_lift = steps[i]
        out.append(Pose(view="back", front_arm=(right, 16), back_arm=(-left, -16),
                        head_dy=(-1, 0, -1, 0)[i], mouth="flat",
                        extras={"lift_right": right_lift, "lift_left": left_lift}))
    return out


def all_poses():
    return idle_poses() + run_poses() + [jump_pose(), fall_pose()] + climb_poses()


CLIPS = {
    "idle": (list(range(0, 4)), 6),
    "run": (list(range(4, 10)), 12),
    "jump": ([10], 1),
    "fall": ([11], 1),
    "climb": (list(range(12, 16)), 8),
}
