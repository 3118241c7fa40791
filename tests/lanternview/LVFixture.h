// The view framework's test bench: a headless world with a UI root, views built in code from
// templates of our own (CodeTemplate), a configuration that records what the controller asks of it,
// and a journal that views and modules write their hooks into.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "lanternview/LanternView.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace LVTest {

using namespace Engine;
using namespace LanternView;

// Every hook a recording view or module meets, as "Who:Hook".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> sJournal;
    return sJournal;
}

// A view that journals its hooks under its object's name; its close hook can be held.
class RecView : public LV_AbstractView {
public:
    bool holdClose = false;
    bool seenInPoolDuringOpen = true;
    std::vector<std::string> lastCodes;
    void OnInitView() override { Journal().push_back(GetObject()->GetName() + ":Init"); }
    void OnOpenView(const std::vector<LV_ViewData>& rValues) override {
        Journal().push_back(GetObject()->GetName() + ":Open");
        lastCodes.clear();
        for (auto& v : rValues) lastCodes.push_back(v.code);
        if (LV_Controller* c = GetViewManager()) seenInPoolDuringOpen = c->ContainsKeyView(VIEWTABLE);
    }
    void OnCloseView() override { Journal().push_back(GetObject()->GetName() + ":Close"); }
    void OnDestroyView() override { Journal().push_back(GetObject()->GetName() + ":Destroy"); }
    bool _closeHook() override { return !holdClose; }
};

// A view template built in code: a root named after the template with the components and children
// the builder adds.
class CodeTemplate : public LV_ViewTemplate {
public:
    using Builder = std::function<void(SceneObject& rRoot)>;
    CodeTemplate(std::string rName, Builder rBuild, bool rHasView = true)
        : mName(std::move(rName)), mBuild(std::move(rBuild)), mHasView(rHasView) {}
    const std::string& GetName() const override { return mName; }
    bool HasView() const override { return mHasView; }
    LV_AbstractView* Spawn(Transform& rParent) const override {
        if (!mHasView) return nullptr;
        SceneObject* root = rParent.GetObject()->GetWorld()->CreateObject(mName, &rParent);
        mBuild(*root);
        ++spawned;
        return root->GetComponent<LV_AbstractView>();
    }
    mutable int spawned = 0;

private:
    std::string mName;
    Builder mBuild;
    bool mHasView;
};

inline std::shared_ptr<CodeTemplate> RecTemplate(const std::string& rName) {
    return std::make_shared<CodeTemplate>(rName, [](SceneObject& r) { r.AddComponent<RecView>(); });
}

// A configuration with fixed entries that records every call the controller makes.
class RecConfig : public LV_IViewConfig {
public:
    struct Entry {
        LV_ViewTemplatePtr view;
        bool once = false;
        bool cache = false;
    };
    std::map<std::string, Entry> entries;
    std::string defaultTable;
    std::vector<std::string> calls;

    void Add(const std::string& rTable, bool rOnce = false, bool rCache = false) {
        entries[rTable] = {RecTemplate(rTable), rOnce, rCache};
    }
    void OnInit() override { calls.push_back("OnInit"); }
    std::optional<std::string> GetDefaultViewTable() override { return defaultTable; }
    bool ContainsKey(const std::string& rTable) override { return entries.contains(rTable); }
    std::vector<std::string> GetCacheTables() override {
        std::vector<std::string> out;
        for (auto& [t, e] : entries)
            if (e.cache) out.push_back(t);
        return out;
    }
    LV_IViewInfoPtr OnAddView(const std::string& rTable) override {
        calls.push_back("OnAddView:" + rTable);
        auto& e = entries.at(rTable);
        return std::make_shared<LV_ViewInfo>(e.view, rTable, e.cache, e.once);
    }
    void OnRemoveView(const std::string& rTable) override { calls.push_back("OnRemoveView:" + rTable); }
    void OnDispose() override { calls.push_back("OnDispose"); }
    int Count(const std::string& rCall) const { return int(std::count(calls.begin(), calls.end(), rCall)); }
};

class LVFixture : public ::testing::Test {
protected:
    LVFixture() {
        Journal().clear();
        root = world.CreateObject("Canvas");
        root->AddComponent<Canvas>();
    }
    std::unique_ptr<LV_Controller> MakeController(std::shared_ptr<LV_IViewConfig> rConfig) {
        return LV_Controller::InstantiateViewManager(std::move(rConfig), root->GetTransform());
    }
    // Names of the UI root's children in drawing order, hidden ones in brackets.
    std::vector<std::string> Children() const {
        std::vector<std::string> out;
        for (Transform* c : root->GetTransform()->Children()) {
            SceneObject* o = c->GetObject();
            if (o->IsDestroyRequested()) continue;
            out.push_back(o->IsActiveSelf() ? o->GetName() : "(" + o->GetName() + ")");
        }
        return out;
    }
    std::vector<std::string> TakeJournal() {
        auto out = Journal();
        Journal().clear();
        return out;
    }
    void Frame() { world.Step(1.f / 60.f); }

    World world;
    SceneObject* root;
};

using Lines = std::vector<std::string>;

}  // namespace LVTest
