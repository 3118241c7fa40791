#!/usr/bin/env python3
"""Writes the buff assets: the six pickup templates (Prefabs/Briefcase ... Prefabs/Warm), the coffee
template (Prefabs/Coffee, hidden until an offer starts) and the pickups' bob controller and clip.

    tools/make_buff_assets.py [ASSETS_DIR]     (default: the repository's assets/)

Each pickup: its kind component with buffType set, a trigger slab reaching back 1.6 to the worker
(the pickup stands 1.6 in front of the work position), an animator bobbing the icon, child 0 the
icon (the kind's emoji, the same as its button on the gaming screen) and child 1 a disc of the
kind's colour; a launch hides those two. The icon floats ICON_Y above the pickup's root, where the
worker's chest hitbox meets it once the desk has risen to the root's height. Extra parts: the
encourage heal effect, the love heart (inactive until launched), the warm photo with its frame,
a kinematic body and the pickup's own floating-money pool.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from buff_kinds import KINDS  # noqa: E402  (shared with the gaming screen's buttons)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets")

def tr(pos, rot=None):
    f = {"position": pos}
    if rot: f["rotation"] = rot
    return {"type": "Transform", "fields": f}
def lit(color):
    return [{"shader": "Lit", "colors": [{"name": "_Color", "value": color}]}]
def obj(name, comps, children=None, active=None, layer=None):
    o = {"name": name, "components": comps}
    if active is not None: o["active"] = active
    if layer: o["layer"] = layer
    if children: o["children"] = children
    return o
def save(path, o):
    full = os.path.join(ROOT, path + '.json')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        json.dump(o, f, indent=1, ensure_ascii=False); f.write('\n')

# The icon floats this high over the pickup's root: where the worker's chest (its hitbox) meets it
# once the desk has risen to the root's height.
ICON_Y = 1.0
def icon(ch):
    # In front of the badge ball (the camera looks from +z), so the ball never covers it.
    return obj("Icon", [tr([0, ICON_Y, 0.1]), {"type": "TextMesh", "fields": {"text": ch, "fontSize": 0.42, "outlineWidth": 0}}])
def badge(color):
    # A disc of the kind's colour standing behind the icon, facing the camera.
    return obj("Badge", [tr([0, ICON_Y, -0.05], [90, 0, 0]), {"type": "MeshRenderer", "fields": {"primitive": "Cylinder", "size": [0.62, 0.04, 0.62], "materials": lit(color)}}])
def trigger():
    # A thin slab at the icon's height reaching back over the 1.6 to the worker, so the worker's
    # hitbox passes through it as the desk rises.
    return {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, ICON_Y, -1.2], "size": [0.8, 0.1, 1.0]}}
ANIM = {"type": "Animator", "fields": {"controller": "Anim/BuffBob"}}

for name, kind, ch, color in KINDS:
    fields = {"buffType": name}
    comps = [tr([0, 0, 0]), trigger()]
    children = [icon(ch), badge(color)]
    if name == "Encourage":
        fields["healEffect"] = "HealEffect:ParticleSystem"
        children.append(obj("HealEffect", [tr([0, 0, 0]), {"type": "ParticleSystem", "fields": {
            "playOnAwake": False, "looping": False, "duration": 0.3, "emissionRate": 0, "burstCount": 18,
            "lifetime": 1.2, "startSpeed": 1.4, "startSize": 0.22, "endSize": 0.1, "spreadAngle": 35,
            "shapeRadius": 0.3, "gravity": [0, 0.5, 0], "sprite": "emoji:✨", "endColor": "#FFFFFF00"}}]))
    if name == "Love":
        fields["loveEffect"] = "LoveEffect:ParticleSystem"
        children.append(obj("LoveEffect", [tr([0, ICON_Y, 0]), {"type": "ParticleSystem", "fields": {
            "playOnAwake": True, "looping": True, "emissionRate": 6, "lifetime": 0.9, "startSpeed": 0.35,
            "startSize": 0.2, "endSize": 0.12, "spreadAngle": 40, "sprite": "emoji:💕", "endColor": "#FFFFFF00"}}], active=False))
    if name == "Warm":
        # The photo: a frame with the picture; it flies onto the desk and stands there.
        children[0] = obj("Icon", [tr([0, ICON_Y, 0.1])], [
            obj("Frame", [tr([0, 0, -0.02]), {"type": "MeshRenderer", "fields": {"primitive": "Box", "size": [0.36, 0.3, 0.03], "materials": lit("#8A5A3B")}}]),
            obj("Picture", [tr([0, 0, 0.01]), {"type": "TextMesh", "fields": {"text": ch, "fontSize": 0.26, "outlineWidth": 0}}]),
        ])
        fields["photo"] = "Icon"
        children.append(obj("EarnMoneyPool", [tr([0, ICON_Y + 0.3, 0]), {"type": "EarnMoneyPool", "fields": {"mPrefab": "Prefabs/EarnMoney", "intervalTime": 0.4}}]))
        comps.append({"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}})
    comps += [ANIM, {"type": kind, "fields": fields}]
    save("Prefabs/" + name, dict({"$type": "Template"}, **obj(name, comps, children)))

save("Prefabs/Coffee", dict({"$type": "Template"}, **obj("Coffee", [tr([0, 0, 0])], [
    obj("Cup", [tr([0.3, 0.2, 0.15]), {"type": "MeshRenderer", "fields": {"primitive": "Cylinder", "size": [0.16, 0.2, 0.16], "materials": lit("#FFFFFF")}}]),
    obj("Icon", [tr([0.3, 0.42, 0.15]), {"type": "TextMesh", "fields": {"text": "☕", "fontSize": 0.34, "outlineWidth": 0}}]),
], active=False)))

# The pickups' idle bob: only the icon and its badge move, so the trigger volume stays put.
def bob(path, z):
    return {"path": path, "property": "position", "keys": [
        {"time": 0, "value": [0, ICON_Y, z]}, {"time": 0.8, "value": [0, ICON_Y + 0.08, z]}, {"time": 1.6, "value": [0, ICON_Y, z]}]}
save("Anim/Clips/BuffBob", {"$type": "AnimationClip", "name": "BuffBob", "length": 1.6, "loop": True,
     "curves": [bob("Icon", 0.1), bob("Badge", -0.05)]})
save("Anim/BuffBob", {"$type": "AnimatorController", "name": "BuffBob", "parameters": [],
     "layers": [{"name": "Base", "defaultState": "Bob", "states": [{"name": "Bob", "clip": "Anim/Clips/BuffBob"}]}]})
