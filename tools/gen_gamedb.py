#!/usr/bin/env python3
"""Writes the game database's source tables, assets/db/*.csv, from the balance formulas below.

A developer tool: the committed CSVs are what the build reads (lw_gamedb_build), so the build never
needs Python. Change a number here, run `python3 tools/gen_gamedb.py`, review the CSV diff and the
stage table it prints (also kept in assets/db/README.md), commit both.

Every formula is written out in assets/db/README.md; keep the two in step.
"""

import csv
import math
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "db")

COLUMNS = {
    "gameLevel": "id name desc maxlv mapId zhongleiID goddessId BossId unitcreater positionOffectX soundid "
                 "sceneEffectId defaultPower nextid awardlist nanduID modeId conditionId time",
    "enemyCreater": "id name desc gameLevelId roundId nextRoundDelayTime eventId specilUnitList way1 way2 way3 "
                    "way4 way5 random isBoss",
    "unit": "id name desc unitKind typeId level _as atk hp def vt baojiRate renxingRate mingzhongRate missRate "
            "aabbX aabbY warningAreaX warningAreaY costPower awardPower resourceId iconName professionId skill "
            "stayAnimationDetailId runAnimationDetailId dieAnimationDetailId nextLevelId bufflist feature dieEvents",
    "skill": "id name desc cd atkKindId resourceId animationDetailId skillmodeid actionbegin actionmove actionend "
             "actionhit soundId fireTime areaX areaY effectAreaX effectAreaY targetKind coff1 coff2 buff "
             "buffinstant icon",
    "resAnimationsDetail": "id name desc resourceId displayName defaultActionCode displayTime zOrder soundId",
    "talentDetail": "id name desc type values cost nextid icon",
    "heroDetail": "id name desc tujianicon unitid smallicon cost quality",
    "resource": "id name desc path fileName resType",
}
COLUMNS = {table: text.split() for table, text in COLUMNS.items()}


def num(x):
    """Decimal text as the game stores it: whole numbers without a point."""
    if isinstance(x, float) and x.is_integer():
        x = int(x)
    return str(x)


def round5(x):
    return int(5 * math.floor(x / 5 + 0.5))


# Enemies in round r of stages 1-1 and 1-2 at least: this + r.
FIRST_STAGES_MIN_COUNT = 3


def half_up(x):
    return int(math.floor(x + 0.5))


# --- Heroes -----------------------------------------------------------------------------------------
# index, class, prefix, melee, placing cost, level-1 atk, hp, def, attack interval ms, warningAreaX
HEROES = [
    (0, "Ashe", "103", False, 50, 20, 200, 5, 1200, 60),
    (1, "Garen", "102", True, 60, 24, 600, 20, 1100, 12),
    (2, "Gangplank", "104", False, 75, 26, 220, 5, 1400, 55),
    (3, "Missfortune", "105", False, 80, 22, 220, 5, 1000, 60),
    (4, "Nami", "106", False, 70, 16, 260, 8, 1300, 50),
    (5, "Amumu", "107", True, 90, 28, 750, 25, 1300, 12),
    (6, "Ezeal", "108", False, 100, 32, 240, 6, 1300, 65),
    (7, "Fiddlestick", "109", False, 110, 30, 250, 6, 1500, 55),
    (8, "Sona", "112", False, 100, 26, 280, 8, 1200, 55),
    (9, "Brand", "113", False, 125, 38, 260, 6, 1500, 60),
    (10, "Lucian", "114", False, 130, 36, 280, 8, 1100, 65),
    (11, "Caitlin", "116", False, 150, 48, 260, 6, 1700, 80),
]
CODES_BY_LEVEL = {1: [0, 1], 2: [0, 1, 2], 3: [0, 1, 2, 3], 4: [0, 1, 2, 3]}


def hero_attack(hero):
    """A ranged hero's level-1 atk: at least a third of a point of damage per second for each point
    of its place cost, 3 % more for each later place in the gallery, so that a hero bought later is
    worth its price on a crowded field (Ashe, the first, sets the rate)."""
    index, _, _, melee, cost1, atk1, _, _, as1, _ = hero
    return atk1 if melee else max(atk1, half_up(cost1 / 3 * (1 + 0.03 * index) * as1 / 1000))


def hero_level(hero, level):
    _, _, _, melee, cost1, _, hp1, def1, as1, area1 = hero
    atk1 = hero_attack(hero)
    return {
        "atk": round(atk1 * 1.3 ** (level - 1), 1),
        "hp": half_up(hp1 * 1.3 ** (level - 1)),
        "def": def1 + 4 * (level - 1),
        "as": half_up(as1 * 0.93 ** (level - 1)),
        "area": area1 if melee else area1 + 2 * (level - 1),
        # level 1: the price of placing; levels 2-4: the price of reaching that level
        "cost": cost1 if level == 1 else round5(cost1 * level / 2),
    }


def skill_cd(code, level):
    return {0: 300, 1: 4000 - 300 * (level - 1), 2: 7000 - 500 * (level - 2), 3: 11000 - 1000 * (level - 3)}[code]


# --- Energy tower -----------------------------------------------------------------------------------
TOWER = [  # level: seed value (atk), interval ms, hp, def, cost
    (1, 10, 6000, 200, 5, 50),
    (2, 14, 5000, 260, 8, 60),
    (3, 18, 4500, 330, 12, 80),
    (4, 24, 4000, 420, 16, 100),
]

# --- Enemies ----------------------------------------------------------------------------------------
ROLES = {  # hp, atk, def, vt, _as, warningAreaX, awardPower, skill areaX (None: no skill)
    "grunt": (60, 8, 0, 5.0, 1500, 9, 10, None),
    "heavy": (75, 9, 5, 4.5, 1600, 9, 12, None),
    "runner": (45, 6, 0, 8.0, 1200, 9, 10, None),
    "brute": (150, 11, 15, 3.5, 1800, 9, 20, None),
    "shooter": (50, 7, 0, 4.5, 2000, 30, 15, 24.3),
    "lobber": (55, 9, 0, 4.0, 2200, 35, 15, 28.35),
    "bomber": (70, 30, 0, 7.0, 500, 9, 5, None),
    "boss": (420, 15, 20, 3.0, 2000, 10, 60, None),
    "boss_shooter": (380, 14, 15, 3.0, 2200, 22, 60, 20.25),
}
KIND_ROLES = {
    0: ["grunt", "shooter", "heavy", "runner", "lobber", "brute"],
    1: ["shooter", "grunt", "runner", "heavy", "shooter", "brute"],
    2: ["shooter", "shooter", "grunt", "bomber", "runner", "brute"],
    3: ["shooter", "grunt", "runner", "brute", "shooter", "heavy"],
    4: ["grunt", "runner", "shooter", "brute", "shooter", "heavy"],
}
SHOOTING_BOSSES = {"2006", "2008", "2017", "2026"}
BOSS_SIZE = {6: 1.0, 7: 1.15, 8: 1.3}
# The boss of a land's last stage (kind x9), by land: the fight a land's progress is for.
LAST_BOSS_SIZE = [3.0, 3.25, 3.15, 4.4, 4.2]
LAND_HP = [1.0, 2.1, 2.7, 2.8, 3.2]
LAND_ATK = [1.0, 1.65, 1.9, 2.2, 2.5]
KIND_WEIGHT = {"grunt": 5, "heavy": 2, "runner": 3, "brute": 1.5, "shooter": 3, "lobber": 2, "bomber": 2}


def enemy_role(kind):
    land, slot = (kind - 2000) // 10, kind % 10
    if slot >= 6:
        return "boss_shooter" if str(kind) in SHOOTING_BOSSES else "boss"
    return KIND_ROLES[land][slot]


def enemy_stats(kind):
    land, slot = (kind - 2000) // 10, kind % 10
    hp, atk, df, vt, attack, area, award, skill_area = ROLES[enemy_role(kind)]
    size = LAST_BOSS_SIZE[land] if slot == 9 else BOSS_SIZE.get(slot, 1.0)
    return {
        "hp": half_up(hp * size * LAND_HP[land]),
        "atk": round(atk * size * LAND_ATK[land], 1),
        "def": df + 5 * land,
        "vt": round(vt + 0.3 * land, 1),
        "as": half_up(attack * (1 - 0.04 * land)),
        "area": area,
        "award": half_up(award * (1 + 0.5 * land)),
        "skill_area": skill_area,
    }


SPECIAL_ENEMY = {"hp": 300, "atk": 15, "def": 10, "vt": 4, "as": 1500, "area": 9, "award": 30}
OBSTACLES = [(5001 + i, name, hp, 10 + 5 * i) for i, (name, hp) in
             enumerate([("Boulder", 150), ("Broken pillar", 300), ("Ice block", 520), ("Lava rock", 800),
                        ("Tombstone", 1200)])]
GODDESS = [(3001, 60), (3002, 110), (3003, 180), (3004, 270), (3005, 380), (3006, 460)]
GODDESS_HP = 10

# --- Talents ----------------------------------------------------------------------------------------
TALENT_KEYS = {101: "attack", 102: "health", 103: "critical", 104: "armor", 105: "haste", 106: "dodge",
               107: "accuracy", 108: "toughness", 109: "reach", 110: "thrift"}
TALENT_VALUES = {101: 3, 102: 4, 103: 2, 104: 4, 105: 2, 106: 2, 107: 2, 108: 2, 109: 3, 110: 3}
TALENT_CYCLE = [101, 102, 104, 105, 110, 101, 102, 104, 109, None]
TALENT_EXTRA = [103, 106, 107, 108, 103, 106]
FIRST_TALENT_ID = 4001


def talent_type(slot):
    t = TALENT_CYCLE[slot % 10]
    return TALENT_EXTRA[slot // 10] if t is None else t


def hero_price(index):
    return 0 if index == 0 else 25 * (index + 2) * (index + 3)


# --- Stages -----------------------------------------------------------------------------------------
ROUNDS = [(3, 6), (4, 8), (5, 9), (7, 10), (8, 12)]
LAND_DENSITY = [1.0, 1.1, 1.2, 1.3, 1.4]
# Starting power on top of 150, by land: the later lands open with more heroes on the field.
LAND_POWER = [0, 50, 100, 240, 300]
# A land's last stage is its test: more enemies in its second half, and less spare time on its clock.
LAST_STAGE_DENSITY = [1.3, 1.5, 1.3, 1.2, 1.3]
STAGE_SLACK, LAST_STAGE_SLACK = 1.7, 1.6


def stage_id(land, stage):
    return 1000 + 10 * land + stage - 1


def stage_lanes(land, stage):
    if land == 1 and stage <= 2:
        return [2]
    if land == 1 and stage <= 5:
        return [1, 2, 3]
    return [0, 1, 2, 3, 4]


def stage_pool(land, stage):
    base = 2000 + 10 * (land - 1)
    if land == 1:
        order = [0, 3, 1, 2, 4, 5]
        slots = order[:min(6, stage)]
    else:
        slots = list(range(min(6, 2 + stage)))
    return [base + s for s in slots]


def round_count(land, stage):
    lo, hi = ROUNDS[land - 1]
    return half_up(lo + (hi - lo) * (stage - 1) / 9)


def boss_rounds(land, stage, rounds):
    if land == 1:
        return {rounds - 1} if stage in (5, 10) else set()
    if stage >= 4:
        return {rounds - 2, rounds - 1} if stage == 10 else {rounds - 1}
    return set()


def boss_kind(land, stage):
    slot = 6 + (stage % 2) if stage <= 5 else (8 if stage <= 9 else 9)
    return 2000 + 10 * (land - 1) + slot


def spawn_interval(land, stage, lanes):
    return max(600, half_up(3000 / math.sqrt(len(lanes)) - 40 * stage - 100 * (land - 1)))


def build_stage(land, stage):
    sid = stage_id(land, stage)
    rng = random.Random(sid)
    lanes = stage_lanes(land, stage)
    pool = stage_pool(land, stage)
    rounds = round_count(land, stage)
    bosses = boss_rounds(land, stage, rounds)
    interval = spawn_interval(land, stage, lanes)
    lane_factor = len(lanes) ** 0.6
    rows = []
    for r in range(rounds):
        count = half_up((1.4 + 0.45 * r + 0.15 * (stage - 1)) * lane_factor * LAND_DENSITY[land - 1]
                        * (LAST_STAGE_DENSITY[land - 1] if stage == 10 and 2 * r >= rounds else 1))
        if land == 1 and stage <= 2:
            # Enough of them that the Goddess alone falls: the one lane must be defended.
            count = max(count, FIRST_STAGES_MIN_COUNT + r)
        if r in bosses:
            count = half_up(count * 0.6)
        weights = [KIND_WEIGHT[enemy_role(k)] * (1 + 0.1 * stage if enemy_role(k) == "brute" else 1) for k in pool]
        # The first stages teach the basics: one kind, one lane, the tutorial's first enemy first.
        entries = []
        lane_cycle = lanes[:]
        rng.shuffle(lane_cycle)
        for i in range(count):
            kind = pool[0] if (land == 1 and stage == 1) or (i == 0 and r == 0) else rng.choices(pool, weights)[0]
            lane = lanes[0] if len(lanes) == 1 else lane_cycle[i % len(lane_cycle)]
            delay = i * interval + (rng.randrange(0, 200) if i else 0)
            entries.append((lane, delay, str(kind)))
        if r in bosses:
            extra = 1 + (1 if stage == 10 else 0) + (1 if land >= 4 else 0)
            for b in range(extra):
                lane = rng.choice(lanes[1:-1] or lanes)
                entries.append((lane, (count // 2 + b * 3) * interval, str(boss_kind(land, stage))))
        special = []
        last = r == rounds - 1
        # Special units come first in a round that is never the last one, so that the last spawn of
        # a stage is always an enemy whose death can end the battle.
        if land >= 2 and stage >= 5 and r in (1, 3) and not last:
            special.append((0, "20031"))
            if land >= 4:
                special.append((1500, "20031"))
        if land >= 3 and stage >= 8 and r == 2 and not last:
            special.append((500, str(5000 + land)))
        last_delay = max(d for _, d, _ in entries)
        delay_after = last_delay + 8000 + (2000 if r in bosses else 0)
        ways = {lane: [] for lane in range(5)}
        for lane, delay, kind in entries:
            ways[lane].append(f"{delay},{kind}")
        rows.append({
            "id": str(sid * 100 + r + 1),
            "name": f"Stage {land}-{stage} round {r + 1}",
            "desc": "boss round" if r in bosses else "",
            "gameLevelId": str(sid),
            "roundId": str(r + 1),
            "nextRoundDelayTime": str(delay_after),
            "eventId": "0",
            "specilUnitList": ";".join(f"{d},{u}" for d, u in special) or "0",
            **{f"way{lane + 1}": ";".join(ways[lane]) or "0" for lane in range(5)},
            "random": "0",
            "isBoss": "1" if r in bosses else "0",
            "_entries": entries,
            "_last_delay": last_delay,
        })
    return rows


def stage_time(rows, stage):
    total = sum(int(r["nextRoundDelayTime"]) / 1000 + 1 for r in rows[:-1]) + rows[-1]["_last_delay"] / 1000 + 30
    slack = LAST_STAGE_SLACK if stage == 10 else STAGE_SLACK
    return max(120, 10 * math.ceil(slack * total / 10))


def unit_creater(land, stage):
    sid = stage_id(land, stage)
    rng = random.Random(sid * 7)
    placed = []
    taken = set()

    def put(row, col, unit_id):
        taken.add((row, col))
        placed.append(f"{row},{col},{unit_id}")

    defenders = {(1, 4): [(2, 1, "1021")], (3, 1): [(2, 2, "1072")], (4, 1): [(2, 2, "1023")],
                 (5, 1): [(1, 1, "1162"), (3, 1, "1162")],
                 (2, 5): [(0, 2, "1031"), (1, 2, "1021"), (2, 2, "1031"), (3, 2, "1021"), (4, 2, "1031")]}
    for row, col, uid in defenders.get((land, stage), []):
        put(row, col, uid)
    if land >= 2:
        for _ in range(min(1 + (stage - 1) // 3, 4)):
            while True:
                row, col = rng.randrange(5), rng.randrange(5, 10)
                if (row, col) not in taken:
                    break
            put(row, col, str(5000 + land))
    if stage in (3, 10):
        lanes = stage_lanes(land, stage)
        kinds = [boss_kind(land, stage)] if stage == 10 else stage_pool(land, stage)[:2]
        for i, kind in enumerate(kinds):
            put(lanes[(i + len(lanes) // 2) % len(lanes)], 11, str(kind))
    return ";".join(placed)


# --- Writing ----------------------------------------------------------------------------------------
def unit_row(**values):
    row = {c: "0" for c in COLUMNS["unit"]}
    row.update({"desc": "", "skill": "", "nextLevelId": "", "bufflist": "", "feature": "", "dieEvents": ""})
    row.update({k: num(v) if isinstance(v, (int, float)) else v for k, v in values.items()})
    return row


def build():
    tables = {name: [] for name in COLUMNS}
    units, skills, anims = tables["unit"], tables["skill"], tables["resAnimationsDetail"]

    def add_skill(skill_id, name, cd, area, code, owner):
        skills.append({**{c: "0" for c in COLUMNS["skill"]}, "id": skill_id, "name": name, "desc": "",
                       "cd": num(cd), "resourceId": owner, "animationDetailId": skill_id, "areaX": num(area),
                       "buff": "", "icon": f"skill_{skill_id}"})
        anims.append({"id": skill_id, "name": name, "desc": "", "resourceId": owner,
                      "displayName": f"atk_{code}", "defaultActionCode": f"atk{code}", "displayTime": "0",
                      "zOrder": "0", "soundId": "0"})

    for level, atk, attack, hp, df, cost in TOWER:
        uid = f"101{level}"
        units.append(unit_row(id=uid, name="Energy tower", unitKind="100", typeId="5", level=level, _as=attack,
                              atk=atk, hp=hp, **{"def": df}, costPower=cost, resourceId="1011",
                              iconName="icon_1011", nextLevelId=f"101{level + 1}" if level < 4 else ""))
    for hero in HEROES:
        index, cls, prefix, melee = hero[:4]
        for level in range(1, 5):
            uid = f"{prefix}{level}"
            s = hero_level(hero, level)
            ids = []
            for code in CODES_BY_LEVEL[level]:
                sid = f"{uid}{code}"
                area = round(s["area"] * (0.85 if melee else 0.81), 2)
                add_skill(sid, f"{cls} atk_{code}", skill_cd(code, level), area, code, uid)
                ids.append(sid)
            units.append(unit_row(id=uid, name=cls, desc=f"hero {index}", unitKind="100", typeId="1", level=level,
                                  _as=s["as"], atk=s["atk"], hp=s["hp"], **{"def": s["def"]},
                                  warningAreaX=s["area"], costPower=s["cost"], resourceId=f"{prefix}1",
                                  iconName=f"icon_{prefix}1", professionId="1" if melee else "2",
                                  skill=";".join(ids), nextLevelId=f"{prefix}{level + 1}" if level < 4 else ""))
    for kind in range(2000, 2050):
        s = enemy_stats(kind)
        skill = ""
        if s["skill_area"] is not None:
            skill = f"{kind}0"
            add_skill(skill, f"enemy {kind} attack", 1000, s["skill_area"], 0, str(kind))
        units.append(unit_row(id=str(kind), name=f"{enemy_role(kind)} {kind}", unitKind="200", typeId="2", level=1,
                              _as=s["as"], atk=s["atk"], hp=s["hp"], **{"def": s["def"]}, vt=s["vt"],
                              warningAreaX=s["area"], awardPower=s["award"], resourceId=str(kind),
                              iconName=f"icon_{kind}", skill=skill))
    e = SPECIAL_ENEMY
    units.append(unit_row(id="20031", name="special enemy", unitKind="200", typeId="2", level=1, _as=e["as"],
                          atk=e["atk"], hp=e["hp"], **{"def": e["def"]}, vt=e["vt"], warningAreaX=e["area"],
                          awardPower=e["award"], resourceId="e2003", iconName="icon_e2003"))
    for uid, name, hp, df in OBSTACLES:
        units.append(unit_row(id=str(uid), name=name, unitKind="301", typeId="4", level=1, hp=hp, **{"def": df},
                              resourceId=str(uid), iconName=f"icon_{uid}"))
    for uid, atk in GODDESS:
        units.append(unit_row(id=str(uid), name="Goddess", unitKind="300", typeId="3", level=1, atk=atk,
                              hp=GODDESS_HP, resourceId=str(uid), iconName=f"icon_{uid}"))

    summary = []
    for land in range(1, 6):
        for stage in range(1, 11):
            sid = stage_id(land, stage)
            rounds = build_stage(land, stage)
            time = stage_time(rounds, stage)
            gold = 40 * land + 8 * (stage - 1) * land
            talent = 3 * land + (stage - 1) // 3
            mode = "2" if (land, stage) == (2, 5) else ("1" if land >= 2 and stage == 7 else "0")
            power = 150 + LAND_POWER[land - 1] + 10 * (stage - 1) + (150 if mode == "1" else 0) + (100 if mode == "2" else 0)
            goddess = "3006" if land == 5 and stage >= 6 else f"300{land}"
            boss_ids = sorted({k for r in rounds if r["isBoss"] == "1" for _, _, k in r["_entries"]
                               if int(k) % 10 >= 6})
            tables["gameLevel"].append({
                "id": str(sid), "name": f"Stage {land}-{stage}", "desc": "", "maxlv": "4",
                "mapId": f"bg_{2 * land - (1 if stage < 6 else 0)}", "zhongleiID": "0", "goddessId": goddess,
                "BossId": ";".join(boss_ids) or "0", "unitcreater": unit_creater(land, stage),
                "positionOffectX": "0", "soundid": f"clipGame_{land}", "sceneEffectId": "0",
                "defaultPower": str(power), "nextid": str(sid + 1) if sid != 1059 else "0",
                "awardlist": f"1,{gold};2,{talent}", "nanduID": str(land), "modeId": mode, "conditionId": "0",
                "time": str(time)})
            for r in rounds:
                tables["enemyCreater"].append({k: v for k, v in r.items() if not k.startswith("_")})
            summary.append(stage_summary(land, stage, rounds, time, power, gold, talent, mode))

    for slot in range(60):
        t = talent_type(slot)
        level = sum(1 for s in range(slot + 1) if talent_type(s) == t)
        tables["talentDetail"].append({
            "id": str(FIRST_TALENT_ID + slot), "name": f"{TALENT_KEYS[t]}_{level}", "desc": f"des_{t}",
            "type": str(t), "values": str(TALENT_VALUES[t]), "cost": str(1 + slot // 5),
            "nextid": str(FIRST_TALENT_ID + slot + 1) if slot < 59 else "0", "icon": f"talent_{t}"})
    for index, cls, prefix, *_ in HEROES:
        tables["heroDetail"].append({
            "id": str(index + 1), "name": cls, "desc": "", "tujianicon": f"tujian_{prefix}1", "unitid": f"{prefix}1",
            "smallicon": f"icon_{prefix}1", "cost": str(hero_price(index)), "quality": str(1 + index // 4)})
    for n in range(1, 11):
        tables["resource"].append({"id": str(n), "name": f"bg_{n}", "desc": "battle background",
                                   "path": "UI/bg/", "fileName": f"bg_{n}", "resType": "1"})
    return tables, summary


def effective_hp(kind):
    if kind == "20031":
        return SPECIAL_ENEMY["hp"]
    if kind.startswith("5"):
        return 0
    return enemy_stats(int(kind))["hp"] * 1.35


def stage_summary(land, stage, rounds, time, power, gold, talent, mode):
    enemies = sum(len(r["_entries"]) for r in rounds)
    hp = sum(effective_hp(k) for r in rounds for _, _, k in r["_entries"])
    span = sum(int(r["nextRoundDelayTime"]) / 1000 + 1 for r in rounds[:-1]) + rounds[-1]["_last_delay"] / 1000 + 30
    bosses = sum(1 for r in rounds if r["isBoss"] == "1")
    return (f"| {land}-{stage} | {len(rounds)} | {bosses} | {enemies} | {half_up(hp)} | {half_up(hp / span)} "
            f"| {time} | {power} | {mode} | {gold} | {talent} |")


def main():
    tables, summary = build()
    for name, rows in tables.items():
        with open(os.path.join(OUT, f"{name}.csv"), "w", newline="", encoding="utf-8") as f:
            writer = csv.DictWriter(f, fieldnames=COLUMNS[name], lineterminator="\n")
            writer.writeheader()
            writer.writerows(rows)
    print("| stage | rounds | boss rounds | enemies | enemy HP | HP per second | time s | power | mode | gold | talent |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    print("\n".join(summary))


if __name__ == "__main__":
    sys.exit(main())
