// Decoration: one decoration of the home on its purchase area (its own box collider, layer
// "DecorateArea"): the price still to pay, its camera-facing label, the look before purchase (may
// be none) and after. Payments lower the price, taking the money with it in one transaction, and
// the remaining price is stored beside the bought flag so a partial payment is never lost. The
// buy-out takes the rest of the price with the bought flag, so the price on the sign is the price
// paid. Bought out, the after look shows (swapped in, or grown from nothing when there is no before
// look) with a puff of smoke, and pathName ("Decoration_<i>", set by HomeManager) holds 1.
// Depends on: engine/render (TextMesh), engine/physics, engine/tween, GameData, EffectManager.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace GameCore::Game::Home {

class Decoration : public Engine::Behaviour {
public:
    int price = 1000;
    Engine::Ref<Engine::TextMesh> priceText;
    Engine::Ref<Engine::SceneObject> beforeDecoration;
    Engine::Ref<Engine::SceneObject> afterDecoration;
    std::string pathName;

    // rAmount goes from the player's money into this decoration and the label shows the new
    // price. False, with nothing changed, when the money is short, the store refuses or the
    // decoration has no key (one error line).
    bool Pay(int rAmount);
    // Bought out now: the rest of the price leaves the money with the stored key (one
    // transaction), the after look grows or swaps in, smoke puffs. False, with nothing changed,
    // when it is already bought, has no key, the money is short or the store refuses.
    bool Buyout();
    // Bought out at scene start: the after look at once, no tween, no smoke.
    void ShowBuyOut();
    // The remaining price stored under the key (after a partial payment) onto the label.
    void ShowPaidPrice();
    bool IsBuyout() const { return mIsBuyout; }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("price", &Decoration::price);
        v.Field("priceText", &Decoration::priceText);
        v.Field("beforeDecoration", &Decoration::beforeDecoration);
        v.Field("afterDecoration", &Decoration::afterDecoration);
        v.Field("pathName", &Decoration::pathName);
    }

private:
    void BuyOutInGaming();
    // Collider off, label hidden, before look off; the after look on. False when already bought.
    bool MarkBought();
    // The key exists; otherwise one error line (once per decoration).
    bool HasKey();
    void ShowPrice();

    bool mIsBuyout = false;
    bool mReportedNoKey = false;
};

}  // namespace GameCore::Game::Home
