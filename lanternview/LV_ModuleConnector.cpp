/*
 * Runs a view as an ordered set of modules found on its own scene object. At creation they are
 * collected and sorted, then each is wired through type information to UI objects, bus events and
 * buttons before its init hook. Opening and closing walk the modules with one shared cursor,
 * awaitCount, which a module can halt through Await and later release through the function it got.
 * awaitType tells which walk the cursor belongs to, so switching from one to the other starts
 * again at the first module. Bus handlers are also kept in eventDict, so that destruction can
 * unbind them.
 */
#include "lanternview/LV_ModuleConnector.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "lanternview/BindUIButton.h"
#include "lanternview/BindUIEvent.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/LV_Controller.h"

#include <algorithm>
#include <cstring>

namespace LanternView {

using Engine::Log;
using Engine::TypeInfo;
using Engine::TypeKind;

namespace {

// The type a field binds to: a Ref<T> binds a T; anything else is asked for as it is (and refused).
const TypeInfo& BindingType(const TypeInfo& rFieldType) {
    // A Ref without a recorded target also comes back as itself, and _getComponent then refuses
    // its kind.
    return rFieldType.kind == TypeKind::Ref && rFieldType.target ? *rFieldType.target : rFieldType;
}

const std::vector<Engine::Ref<LV_AbstractModule>>& NoModules() {
    static const std::vector<Engine::Ref<LV_AbstractModule>> sNone;
    return sNone;
}

// The key is made of the bytes of the pointer, not of what it points to. Together with the module
// as target, it gives each bound method of each module its own identity.
std::string KeyOf(const Engine::MethodInfo* rMethod) {
    std::string key(sizeof rMethod, '\0');
    std::memcpy(key.data(), &rMethod, sizeof rMethod);
    return key;
}

}  // namespace

// Before OnInitView has filled the list, callers get a shared empty one, so their loops simply do
// not run.
const std::vector<Engine::Ref<LV_AbstractModule>>& LV_ModuleConnector::Modules() const {
    return gameViewAbstractModules ? *gameViewAbstractModules : NoModules();
}

// ---- life cycle --------------------------------------------------------------------------------

void LV_ModuleConnector::OnInitView() {
    // OnInit matches neither walk, so the first opening or closing resets the cursor, and Continue
    // has nothing to resume.
    awaitType = RunType::OnInit;
    eventDict.clear();
    // Collected only once; another run keeps the list and its order.
    if (!gameViewAbstractModules) {
        std::vector<LV_AbstractModule*> found;
        GetObject()->GetComponents<LV_AbstractModule>(found);
        // Lower levels come first, and equal ones keep the order GetComponents gave: levels 5, 0,
        // 5 become 0, first 5, second 5.
        std::stable_sort(found.begin(), found.end(), [](const LV_AbstractModule* a, const LV_AbstractModule* b) {
            return a->prioritylevel < b->prioritylevel;
        });
        gameViewAbstractModules.emplace();
        for (LV_AbstractModule* m : found) {
            // Every module gets its connector in this loop, before the first OnInitView below,
            // although the wiring itself is done one module at a time.
            m->ViewConnector = this;
            gameViewAbstractModules->emplace_back(m);
        }
    }
    // A module is wired right before its own OnInitView: modules later in the order are not yet.
    for (auto& ref : *gameViewAbstractModules) {
        LV_AbstractModule* m = ref.Get();
        if (!m) continue;
        // The flag switches off path binding only; events and buttons are bound either way. Fields
        // are filled first so that the module's hook can use them.
        if (m->IsActiveUIBinder) _initUIPath(*m);
        const std::vector<Engine::MethodInfo>& methods = m->GetType().methods;
        _initUIEvent(*m, methods);
        _initUIButton(*m, methods);
        m->OnInitView();
    }
}

void LV_ModuleConnector::OnOpenView(const std::vector<LV_ViewData>& rValues) {
    values.clear();
    // A repeated code keeps its last value: codes 1, 2, 1 leave two entries, with the third value
    // under 1. The map is a member because modules reached after a pause still need it.
    for (const LV_ViewData& v : rValues) values.insert_or_assign(v.code, v);
    OnOpenModel();
}

void LV_ModuleConnector::OnOpenModel() {
    isAwait = false;
    // A resumed opening finds awaitType unchanged and keeps its cursor; an opening after another
    // phase starts at 0.
    if (awaitType != RunType::OnOpen) {
        awaitType = RunType::OnOpen;
        awaitCount = 0;
    }
    const auto& modules = Modules();
    while (awaitCount < int32_t(modules.size())) {
        if (LV_AbstractModule* m = modules[size_t(awaitCount)].Get()) m->OnOpenView(values);
        // The cursor moves on before the pause is checked, so a resume does not repeat the module
        // that paused. If the second of three modules awaits, awaitCount is 2 on return, and
        // Continue runs only the third.
        ++awaitCount;
        if (isAwait) return;
    }
    awaitCount = 0;
}

void LV_ModuleConnector::OnCloseView() {
    isAwait = false;
    // A closing that interrupts a paused opening starts at 0, so modules the opening had not
    // reached get OnCloseView too.
    if (awaitType != RunType::OnClose) {
        awaitType = RunType::OnClose;
        awaitCount = 0;
    }
    const auto& modules = Modules();
    while (awaitCount < int32_t(modules.size())) {
        if (LV_AbstractModule* m = modules[size_t(awaitCount)].Get()) m->OnCloseView();
        ++awaitCount;
        if (isAwait) return;
    }
    awaitCount = 0;
    // Reached only when the last module is done, so a paused module holds back the final step.
    // Without modules it comes at once.
    _directClose();
}

void LV_ModuleConnector::OnDestroyView() {
    // Clearing the pause makes a continuation that is still held by someone do nothing.
    isAwait = false;
    awaitCount = 0;
    // Handlers leave the bus before the modules run their destroy hooks.
    removeEvent();
    for (auto& ref : Modules())
        if (LV_AbstractModule* m = ref.Get()) m->OnDestroyView();
}

std::function<void()> LV_ModuleConnector::Await() {
    isAwait = true;
    // The returned function may outlive the view, so it holds a reference and does nothing once
    // the connector is gone. Calling it a second time is ignored unless another pause has begun.
    Engine::Ref<LV_ModuleConnector> self = this;
    return [self] {
        if (LV_ModuleConnector* c = self.Get()) c->Continue();
    };
}

void LV_ModuleConnector::Continue() {
    if (!isAwait) return;
    isAwait = false;
    if (awaitType == RunType::OnOpen)
        OnOpenModel();
    else if (awaitType == RunType::OnClose)
        OnCloseView();
}

// ---- binding -----------------------------------------------------------------------------------

LV_BoundTarget LV_ModuleConnector::_getComponent(Engine::SceneObject* rTargetObj, const TypeInfo& rComponentType) {
    // The kind decides which half of the result is filled, the object or the component, and
    // StoreTarget chooses its setter by that. Other kinds are logged and give an empty result.
    switch (rComponentType.kind) {
        case TypeKind::SceneObject:
            return {rTargetObj, nullptr};
        case TypeKind::Component:
        case TypeKind::Interface:
            return {nullptr, rTargetObj->GetComponent(rComponentType)};
        default:
            Log::Error("[LanternView] 不支持获取该类型（仅支持" + Engine::TypeOf<Engine::SceneObject>().fullName +
                       "、" + Engine::TypeOf<Engine::Component>().fullName +
                       "派生类、接口）: " + rComponentType.shortName);
            return {};
    }
}

bool LV_ModuleConnector::StoreTarget(const TypeInfo& rFieldType, void* rField, const LV_BoundTarget& rTarget) {
    // False covers a field that is not a Ref, a missing setter and a setter that refuses the
    // value; the callers treat these alike.
    if (rFieldType.kind != TypeKind::Ref) return false;
    if (rTarget.object) return rFieldType.refSetObject && rFieldType.refSetObject(rField, rTarget.object);
    return rFieldType.refSetComponent && rFieldType.refSetComponent(rField, rTarget.component);
}

void LV_ModuleConnector::_initUIPath(LV_AbstractModule& rUiModule) {
    Engine::SceneObject* root = GetObject();
    for (const Engine::FieldInfo& field : rUiModule.GetType().fields) {
        const BindUIPath* bind = field.Attribute<BindUIPath>();
        if (!bind) continue;
        // An empty path binds the view's own root object.
        Engine::SceneObject* target = bind->Path.empty() ? root : root->Find(bind->Path);
        if (!target) {
            Log::Error("[LanternView] 无效的UI地址: " + bind->Path);
            continue;
        }
        void* address = field.address(static_cast<Engine::Component*>(&rUiModule));

        if (!bind->IsArray) {
            const TypeInfo& type = BindingType(*field.type);
            LV_BoundTarget value = _getComponent(target, type);
            // A missing component and a value the field does not accept both end in the error
            // below, and the remaining fields are still bound.
            if (value && StoreTarget(*field.type, address, value)) continue;
            Log::Error("[LanternView] 指定路径的对象未包含组件: " + type.fullName + " 字段名称：" + field.name);
            continue;
        }

        const TypeInfo& listType = *field.type;
        // The list is reached only through an untyped address, so its element type and both access
        // functions must be known before it is touched.
        if (listType.kind != TypeKind::List || !listType.element || !listType.listResize || !listType.listAt) {
            Log::Error("[LanternView] 字段不满足ListUI控件绑定规范，请使用List<T>或者其派生类: " + field.name);
            continue;
        }
        const TypeInfo& elementField = *listType.element;
        const TypeInfo& elementType = BindingType(elementField);
        // Emptied first, so binding again replaces the old elements instead of adding to them.
        listType.listResize(address, 0);
        size_t count = 0;
        Engine::Transform* holder = target->GetTransform();
        // index walks the children while count is the number of filled slots. With "*" and three
        // children of which the second lacks the component, the first and third land in slots 0
        // and 1 and the list ends with size 2.
        for (int32_t index = 0; index < holder->GetChildCount(); ++index) {
            std::string p = *bind->GetElementPath(index);
            Engine::SceneObject* element = nullptr;
            if (p == "*") {
                Engine::Transform* child = holder->GetChild(index);
                element = child ? child->GetObject() : nullptr;
            } else {
                element = target->Find(p);
            }
            // A path that finds nothing ends the list without an error, so it may be shorter than
            // the number of children.
            if (!element) break;
            LV_BoundTarget value = _getComponent(element, elementType);
            if (value) {
                // The slot has to exist before listAt can address it; when storing fails, it is
                // taken away again.
                listType.listResize(address, count + 1);
                if (StoreTarget(elementField, listType.listAt(address, count), value)) {
                    ++count;
                    continue;
                }
                listType.listResize(address, count);
            }
            // With "*" an unsuitable child is passed over, but an explicitly named element without
            // the component is an error and ends the list.
            if (p != "*") {
                Log::Error("[LanternView] 指定路径的对象未包含组件: " + elementType.fullName);
                break;
            }
        }
    }
}

void LV_ModuleConnector::_initUIEvent(LV_AbstractModule& rUiModule, const std::vector<Engine::MethodInfo>& rMethods) {
    const TypeInfo* eventArg = &Engine::TypeOf<EventArg>();
    for (const Engine::MethodInfo& method : rMethods) {
        const BindUIEvent* bind = method.Attribute<BindUIEvent>();
        if (!bind) continue;
        // invoke receives its arguments as bare pointers, so the signature is checked here, before
        // a handler is made.
        if (method.params.size() != 1 || method.params[0] != eventArg) {
            Log::Error("[LanternView] 指定方法不符合规定，方法必须声明传参（EventArg） : " + method.name);
            continue;
        }
        // The handler holds a reference, so an event that arrives after the module is gone is
        // dropped.
        Engine::Ref<LV_AbstractModule> module = &rUiModule;
        const Engine::MethodInfo* m = &method;
        LV_EventHandler handler = LV_EventHandler::Make(&rUiModule, KeyOf(m), [module, m](EventArg& rArg) {
            void* args[] = {&rArg};
            if (LV_AbstractModule* self = module.Get()) m->invoke(self, args);
        });
        if (LV_Controller* c = GetViewManager(); c && c->EventManager)
            c->EventManager->BindEvent(bind->EventCode, handler);
        // The bus got a copy with the same target and key, so this one compares equal to it when
        // removeEvent unbinds.
        addEvent(bind->EventCode, std::move(handler));
    }
}

void LV_ModuleConnector::_initUIButton(LV_AbstractModule& rUiModule, const std::vector<Engine::MethodInfo>& rMethods) {
    for (const Engine::MethodInfo& method : rMethods) {
        const BindUIButton* bind = method.Attribute<BindUIButton>();
        if (!bind) continue;
        // The click passes a null argument array, so a method with parameters must not get
        // through.
        if (!method.params.empty()) {
            Log::Error("[LanternView] 指定方法不符合规定，点击事件方法不能携带任何参数 : " + method.name);
            continue;
        }
        // Button listeners are not recorded in eventDict. The reference is what makes a click
        // after the module's end do nothing.
        Engine::Ref<LV_AbstractModule> module = &rUiModule;
        const Engine::MethodInfo* m = &method;
        bind->AddListener(GetObject(), [module, m] {
            if (LV_AbstractModule* self = module.Get()) m->invoke(self, nullptr);
        });
    }
}

void LV_ModuleConnector::addEvent(int32_t rCode, LV_EventHandler rAction) {
    eventDict[rCode].push_back(std::move(rAction));
}

void LV_ModuleConnector::removeEvent() {
    if (eventDict.empty()) return;
    LV_Controller* c = GetViewManager();
    // The bus is reached only through the controller; once that is gone, there is nothing to
    // unbind from.
    if (!c || !c->EventManager) return;
    for (auto& [code, handlers] : eventDict)
        for (auto& h : handlers) c->EventManager->UnBindEvent(code, h);
}

}  // namespace LanternView
