/*
 * Builds the JSON object that describes one node: transform values first, then what its visual
 * component shows, its place on the screen and its component names. The visual keys start as null
 * and are filled from one source at most, so a line has the same keys whatever the node carries.
 */
#include "app/node_line.h"

#include "app/scenario_layout.h"
#include "core/game_object.h"
#include "core/json.h"
#include "render/sprite_renderer.h"
#include "resources/sprite.h"
#include "ui/text.h"
#include "ui/ui_driver.h"

namespace {
Json Vec(Vector3 v) {
    return Json::array({v.x, v.y, v.z});
}
Json Col(Color c) {
    return Json::array({c.r, c.g, c.b, c.a});
}
}  // namespace

Json DescribeNode(GameObject* go, const std::string& path) {
    Transform* t = go->transform();
    Json line{{"path", path},
              {"name", go->name()},
              {"activeSelf", go->activeSelf()},
              {"activeInHierarchy", go->activeInHierarchy()},
              {"children", t->childCount()},
              {"pos", Vec(t->position())},
              {"localPos", Vec(t->localPosition())},
              {"localScale", Vec(t->localScale())},
              {"rotZ", t->localRotationZ()}};

    Json sprite = nullptr, spriteEnabled = nullptr, color = nullptr, flipX = nullptr, order = nullptr;
    // A SpriteRenderer wins over an image, and an image over Text. Only this branch fills flipX
    // and order, so they stay null in the other two.
    if (const auto* r = go->GetComponent<SpriteRenderer>()) {
        sprite = r->sprite ? Json(r->sprite->path()) : Json(nullptr);
        spriteEnabled = r->enabled();
        color = Col(r->color);
        flipX = r->flipX;
        order = r->sortingOrder;
    } else if (Json image = UiDriver::ImageMembers(go); !image.is_null()) {
        sprite = image["sprite"];
        spriteEnabled = image["spriteEnabled"];
        color = image["color"];
    } else if (const auto* text = go->GetComponent<Text>()) {
        color = Col(text->color);
    }
    line["sprite"] = sprite;
    line["spriteEnabled"] = spriteEnabled;
    line["color"] = color;
    line["flipX"] = flipX;
    line["order"] = order;
    // nlohmann's const operator[] does not add a missing key, so NodeMembers has to supply text,
    // fill, groupAlpha and button for each node.
    const Json members = UiDriver::NodeMembers(go);
    for (const char* key : {"text", "fill", "groupAlpha"}) line[key] = members[key];
    line["screenRect"] = ScriptRect(UiDriver::ScreenRect(go));
    line["button"] = members["button"];

    Json components = Json::array();
    // Without a RectTransform the list gets a leading "Transform" entry; the rest keep the order
    // of components().
    if (!go->GetComponentByTypeName("RectTransform")) components.push_back("Transform");
    for (const auto& c : go->components()) components.push_back(c->TypeName());
    line["components"] = components;
    return line;
}
