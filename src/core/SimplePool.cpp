/*
 * Reuses game objects through named pools held in one engine-wide store. Spawning takes an idle
 * instance or, if none is left, instantiates the template, while despawning switches the object
 * off, puts it back on its pool's idle stack and parks it under a shared root. A component on the
 * instance links it to its pool and carries its idle mark. The store owns the pools, and instances
 * refer to theirs weakly.
 */
#include "core/SimplePool.h"

#include <map>
#include <memory>

#include "engine/scene/World.h"

namespace game {
namespace {

class Pool;

/// Marks an instance that a pool has made.
struct PoolMember : Component {
    // Weak, so that instances still in play do not keep a released pool alive.
    std::weak_ptr<Pool> myPool;
    bool isIdle = false;
    int reuseCount = 0;
};

/// The instances of one template.
class Pool : public std::enable_shared_from_this<Pool> {
public:
    explicit Pool(Template original) : prefab(original) {}

    Ref<Object> Spawn(Vec3 pos, Quat rot) {
        Ref<Object> instance = TakeIdle();
        if (!instance) instance = Make(pos, rot);
        if (!instance) return nullptr;
        // Placed before it is switched on, so that whatever runs on activation finds it at its new
        // position.
        instance->SetPosition(pos);
        instance->SetRotation(rot);
        instance->SetActive(true);
        return instance;
    }

    void Keep(Ref<PoolMember> member) { inactive.push_back(member); }

    void DestroyIdle() {
        // The list is swapped out first, so that a change to `inactive` during the loop cannot
        // disturb the walk.
        for (const auto& member : std::exchange(inactive, {})) {
            if (member) member->GetObject().Destroy();
        }
    }

private:
    Ref<Object> TakeIdle() {
        // Entries whose object was destroyed while idle are empty by now and are dropped on the
        // way.
        while (!inactive.empty()) {
            PoolMember* member = inactive.back();
            inactive.pop_back();
            if (!member) continue;
            member->isIdle = false;
            // Counted only here, so a newly made instance has 0. The first template spawn of a new
            // pool already gives 1, because its instance is made, handed back and taken again.
            ++member->reuseCount;
            return member->GetObject();
        }
        return nullptr;
    }

    Ref<Object> Make(Vec3 pos, Quat rot) {
        const auto instance = engine::Instantiate(prefab, pos, rot);
        if (!instance) return nullptr;
        instance->SetName(fmt::format("{} ({})", prefab->Name(), nextId++));
        instance->AddComponent<PoolMember>()->myPool = weak_from_this();
        return instance;
    }

    int nextId = 1;
    std::vector<Ref<PoolMember>> inactive;  ///< The last one handed back is the next one out.
    Template prefab;
};

struct PoolStore {
    std::map<std::string, std::shared_ptr<Pool>, std::less<>> pools;
    Ref<Object> m_sRoot;
};

// The shared pointer that it returns keeps the pool alive for the caller, even if the store drops
// it meanwhile.
std::shared_ptr<Pool> FindPool(std::string_view name) {
    const auto& pools = engine::Use<PoolStore>().pools;
    const auto found = pools.find(name);
    return found == pools.end() ? nullptr : found->second;
}

Object* PoolingRoot() {
    Ref<Object>& root = engine::Use<PoolStore>().m_sRoot;
    if (!root) root = Object::Create("PoolingRoot");
    return root;
}

}  // namespace

void SimplePool::Preload(Template prefab, int qty, std::string_view name) {
    // The first template under a name wins: a later one for the same name is ignored.
    if (prefab && !IsHasPool(name)) engine::Use<PoolStore>().pools.emplace(name, std::make_shared<Pool>(prefab));
    const auto pool = FindPool(name);
    if (!pool) return;

    std::vector<Ref<Object>> taken;
    // All are taken before the first goes back, or the loop would get the same instance each time.
    // With 2 idle and `qty` 3, it reuses 2 and makes 1, leaving 3 idle.
    for (int i = 0; i < qty; ++i) taken.push_back(pool->Spawn(engine::kZero, engine::kNoRotation));
    for (const auto& instance : taken) Despawn(instance);
}

bool SimplePool::IsHasPool(std::string_view name) { return FindPool(name) != nullptr; }

Ref<Object> SimplePool::Spawn(std::string_view name, Vec3 pos, Quat rot) {
    const auto pool = FindPool(name);
    return pool ? pool->Spawn(pos, rot) : nullptr;
}

Ref<Object> SimplePool::Spawn(Template prefab, Vec3 pos, Quat rot) {
    if (!prefab) return nullptr;
    if (!IsHasPool(prefab->Name())) Preload(prefab, 1, prefab->Name());
    return Spawn(prefab->Name(), pos, rot);
}

void SimplePool::Despawn(Object* object) {
    if (!object) return;
    const auto member = object->GetComponent<PoolMember>();
    if (!member) return object->Destroy();
    if (member->isIdle) return;

    // Marked first: a `WhenDisabled` may hand the object back again, or destroy it.
    member->isIdle = true;
    object->SetActive(false);
    // Empty if the object was destroyed while being switched off. Keeping it only after this point
    // also means that a spawn made during the switch cannot hand out the same instance.
    if (!member) return;
    if (const auto pool = member->myPool.lock()) pool->Keep(member);
    if (Object* root = PoolingRoot(); object->Parent() != root) object->SetParent(root);
}

int SimplePool::GetReuseCount(const Object& object) {
    const auto member = object.GetComponent<PoolMember>();
    return member ? member->reuseCount : 0;
}

void SimplePool::Release() {
    // The store is emptied before the instances go, so a pool made meanwhile lands in the new map
    // and survives.
    for (const auto& [name, pool] : std::exchange(engine::Use<PoolStore>().pools, {})) pool->DestroyIdle();
}

void SimplePool::Release(std::string_view name) {
    const auto pool = FindPool(name);
    if (!pool) return;
    pool->DestroyIdle();
    engine::Use<PoolStore>().pools.erase(std::string(name));
}

}  // namespace game
