/*
 * Turns a parsed JSON document into a tree of inactive prototype objects inside a private world
 * owned by the resulting template. FromText parses and hands over to FromJson, which sets up the
 * world, the holder object and a ReadContext, then runs a TemplateReader once. The reader builds
 * objects recursively and queues each component's "fields" value, then fills the queue while
 * serving as the resolver for references. Problems travel back as false or null while the context
 * keeps the location and text, and FromJson alone reports them for the reader.
 */
#include "engine/assets/Template.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

namespace Engine {

using nlohmann::json;

namespace {
// The root is depth 0, so an object at depth 64 is still built and one at depth 65 is refused. The
// bound keeps a deeply nested document from exhausting the stack in BuildNode.
constexpr int kMaxTreeDepth = 64;
}  // namespace

// Reads in two passes: first every object and component (names, flags, types), then every field,
// so that a reference may point anywhere in the tree, also at objects that come later.
class TemplateReader : public RefResolver {
public:
    TemplateReader(Template& rTemplate, ReadContext& rContext) : mTemplate(rTemplate), mContext(rContext) {}

    bool Read(const json& rDoc) {
        if (!rDoc.is_object()) return mContext.Fail(fmt::format("expected an object, got {}", JsonTypeName(rDoc)));
        auto kind = rDoc.find("$type");
        // The order of the tests matters: the iterator may be dereferenced only once it is known
        // not to be the end.
        if (kind == rDoc.end() || !kind->is_string() || (*kind != "Template" && *kind != "Scene")) {
            ReadContext::Scope s(mContext, "$type");
            return mContext.Fail("\"$type\" must be \"Template\" or \"Scene\"");
        }
        mTemplate.mIsScene = *kind == "Scene";
        if (mTemplate.mIsScene) {
            for (auto it = rDoc.begin(); it != rDoc.end(); ++it)
                if (it.key() != "$type" && it.key() != "roots") {
                    ReadContext::Scope s(mContext, it.key());
                    return mContext.Fail(fmt::format("a scene has \"$type\" and \"roots\", not '{}'", it.key()));
                }
            auto roots = rDoc.find("roots");
            // Opened before the missing-key test, so that error also points at "roots".
            ReadContext::Scope s(mContext, "roots");
            if (roots == rDoc.end()) return mContext.Fail("a scene needs \"roots\", a list of objects");
            if (!roots->is_array())
                return mContext.Fail(fmt::format("expected an array of objects, got {}", JsonTypeName(*roots)));
            for (size_t i = 0; i < roots->size(); ++i) {
                ReadContext::Scope si(mContext, i);
                SceneObject* root = BuildNode((*roots)[i], mTemplate.mHolder->GetTransform(), 0, false);
                if (!root) return false;
                mTemplate.mRoots.push_back(root);
            }
        } else {
            SceneObject* root = BuildNode(rDoc, mTemplate.mHolder->GetTransform(), 0, true);
            if (!root) return false;
            mTemplate.mRoots.push_back(root);
        }
        // Runs after mRoots is complete, because ResolveObject searches mRoots; filling fields
        // earlier would leave references to later roots unresolved.
        for (auto& p : mPending) {
            // The scopes of the first pass have closed by now, so the saved location is put back
            // for errors to name the right component.
            mContext.ResetPointer(p.pointer);
            Component* c = p.component;
            if (!ReadFields(c->GetType(), static_cast<void*>(c), *p.fields, mContext)) return false;
            // The fields were written through a raw pointer, so the Transform must be told that
            // its values changed.
            if (auto* t = dynamic_cast<Transform*>(c)) t->MarkDirty();
        }
        return true;
    }

    // Returns null for an empty path or one that matches nothing. In a template the path starts
    // below the root, whose own name is not part of it.
    SceneObject* ResolveObject(std::string_view rPath) const override {
        if (rPath.empty()) return nullptr;
        if (!mTemplate.mIsScene) {
            SceneObject* root = mTemplate.Root();
            if (rPath == ".") return root;
            return root ? root->Find(rPath) : nullptr;
        }
        // In a scene "Canvas/Panel/Text" gives slash 6: "Canvas" picks the root and "Panel/Text"
        // goes to its Find. Without a slash the whole path is the root's name. When roots share a
        // name the first one decides, even if only a later one has the child.
        size_t slash = rPath.find('/');
        std::string_view first = rPath.substr(0, slash);
        for (SceneObject* r : mTemplate.mRoots)
            if (r->GetName() == first) return slash == std::string_view::npos ? r : r->Find(rPath.substr(slash + 1));
        return nullptr;
    }

private:
    // The fields pointer refers into the document, which must therefore stay alive and unchanged
    // until Read returns. The location is a copy, since the context moves on.
    struct PendingFields {
        Component* component;
        const json* fields;
        std::string pointer;
    };

    // Builds one object and, recursively, everything below it; null means the problem is already
    // recorded in the context. Only the document's top object, marked by rIsDocument, may carry
    // "$type".
    SceneObject* BuildNode(const json& rNode, Transform* rParent, int rDepth, bool rIsDocument) {
        if (rDepth > kMaxTreeDepth) return Fail(fmt::format("objects are nested deeper than {} levels", kMaxTreeDepth));
        if (!rNode.is_object()) return Fail(fmt::format("expected an object, got {}", JsonTypeName(rNode)));
        // Unknown keys are errors, so a misspelt "actve" can't silently leave the default in
        // force.
        for (auto it = rNode.begin(); it != rNode.end(); ++it) {
            const std::string& k = it.key();
            if (k == "name" || k == "active" || k == "layer" || k == "components" || k == "children") continue;
            if (k == "$type" && rIsDocument) continue;
            ReadContext::Scope s(mContext, k);
            return Fail(fmt::format("an object has name, active, layer, components and children, not '{}'", k));
        }
        auto name = rNode.find("name");
        if (name == rNode.end()) return Fail("an object needs a \"name\"");
        if (!name->is_string()) {
            ReadContext::Scope s(mContext, "name");
            return Fail(fmt::format("expected a string, got {}", JsonTypeName(*name)));
        }
        bool active = true;
        if (auto a = rNode.find("active"); a != rNode.end()) {
            ReadContext::Scope s(mContext, "active");
            if (!a->is_boolean()) return Fail(fmt::format("expected true or false, got {}", JsonTypeName(*a)));
            active = a->get<bool>();
        }
        int layer = 0;
        if (auto l = rNode.find("layer"); l != rNode.end()) {
            ReadContext::Scope s(mContext, "layer");
            if (l->is_string()) {
                layer = Layers::NameToLayer(l->get_ref<const std::string&>());
                if (layer < 0)
                    return Fail(
                        fmt::format("'{}' can't be a layer (empty, or all 32 are taken)", l->get<std::string>()));
            } else if (l->is_number_integer() && l->get<int64_t>() >= 0 && l->get<int64_t>() < 32) {
                layer = int(l->get<int64_t>());
            } else {
                return Fail(fmt::format("expected a layer name or a number 0 to 31, got {}", l->dump()));
            }
        }
        // Created only once name, active and layer have been accepted. The parent link places it
        // in the tree, so the recursive call for a child needs its result only as a success flag.
        SceneObject* object = mTemplate.mWorld->CreateObject(name->get<std::string>(), rParent, active);
        object->SetLayer(layer);
        ++mTemplate.mObjectCount;

        if (auto comps = rNode.find("components"); comps != rNode.end()) {
            ReadContext::Scope s(mContext, "components");
            if (!comps->is_array())
                return Fail(fmt::format("expected an array of components, got {}", JsonTypeName(*comps)));
            // Kept per object, so the one-Transform rule starts afresh for each child.
            bool hadTransform = false;
            for (size_t i = 0; i < comps->size(); ++i) {
                ReadContext::Scope si(mContext, i);
                if (!AddComponent(object, (*comps)[i], hadTransform)) return nullptr;
            }
        }
        if (auto children = rNode.find("children"); children != rNode.end()) {
            ReadContext::Scope s(mContext, "children");
            if (!children->is_array())
                return Fail(fmt::format("expected an array of objects, got {}", JsonTypeName(*children)));
            for (size_t i = 0; i < children->size(); ++i) {
                ReadContext::Scope si(mContext, i);
                if (!BuildNode((*children)[i], object->GetTransform(), rDepth + 1, false)) return nullptr;
            }
        }
        return object;
    }

    bool AddComponent(SceneObject* rObject, const json& rEntry, bool& rHadTransform) {
        if (!rEntry.is_object())
            return mContext.Fail(fmt::format("expected a component object, got {}", JsonTypeName(rEntry)));
        for (auto it = rEntry.begin(); it != rEntry.end(); ++it)
            if (it.key() != "type" && it.key() != "fields") {
                ReadContext::Scope s(mContext, it.key());
                return mContext.Fail(fmt::format("a component has \"type\" and \"fields\", not '{}'", it.key()));
            }
        auto typeName = rEntry.find("type");
        if (typeName == rEntry.end()) return mContext.Fail("a component needs a \"type\"");
        Component* component;
        {
            ReadContext::Scope st(mContext, "type");
            if (!typeName->is_string())
                return mContext.Fail(fmt::format("expected a type name, got {}", JsonTypeName(*typeName)));
            const std::string& n = typeName->get_ref<const std::string&>();
            const TypeInfo* type = Registry::Find(n);
            if (!type) return mContext.Fail(fmt::format("unknown component type '{}'", n));
            if (type->kind != TypeKind::Component) return mContext.Fail(fmt::format("'{}' is not a component type", n));
            // An object already has its Transform, so this entry only selects the existing one to
            // receive fields.
            if (type->cppType == typeid(Transform)) {
                if (rHadTransform) return mContext.Fail("an object has one Transform");
                rHadTransform = true;
                component = rObject->GetTransform();
            } else {
                component = type->create ? rObject->AddComponent(*type) : nullptr;
                if (!component)
                    return mContext.Fail(fmt::format("'{}' can't be created (abstract, or no default constructor)", n));
            }
        }
        // Without "fields" nothing is queued and the component keeps its initial values.
        if (auto fields = rEntry.find("fields"); fields != rEntry.end()) {
            ReadContext::Scope sf(mContext, "fields");
            mPending.push_back({component, &*fields, mContext.Pointer()});
        }
        return true;
    }

    // Returns nullptr_t so that functions returning a pointer can record a problem and leave in
    // one statement; the bool functions use mContext.Fail directly.
    std::nullptr_t Fail(std::string rProblem) {
        mContext.Fail(std::move(rProblem));
        return nullptr;
    }

    Template& mTemplate;
    ReadContext& mContext;
    std::vector<PendingFields> mPending;
};

// Defined here, where World is a complete type: the header only forward-declares it, and
// destroying the unique_ptr needs the full definition.
Template::Template() = default;
Template::~Template() = default;

std::shared_ptr<Template> Template::FromJson(const json& rDocument, const AssetOrigin& rOrigin) {
    // Plain new because the constructor is private and make_shared could not call it.
    std::shared_ptr<Template> t(new Template());
    t->mPath = rOrigin.path;
    // The prototype world must not become the world game code runs in.
    World* current = World::Current();
    t->mWorld = std::make_unique<World>();
    World::SetCurrent(current);
    // Being inactive, the holder keeps the whole tree inactive even where an object's own "active"
    // is true.
    t->mHolder = t->mWorld->CreateObject("Template", nullptr, false);

    ReadContext context(rOrigin);
    TemplateReader reader(*t, context);
    // Must precede Read, whose second pass resolves references through the reader.
    context.SetRefs(&reader);
    if (!reader.Read(rDocument)) {
        context.Report();
        return nullptr;  // the prototype world goes with it: nothing half-read is left
    }
    return t;
}

std::shared_ptr<Template> Template::FromText(std::string_view rText, const AssetOrigin& rOrigin) {
    json doc;
    // Parse problems are reported by the parser itself, so no second line is added here.
    if (!ParseAssetText(rText, rOrigin, doc)) return nullptr;
    return FromJson(doc, rOrigin);
}

}  // namespace Engine
