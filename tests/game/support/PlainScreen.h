// A view module with nothing of its own: the test screens that only have to open and close.
#pragma once

#include "lanternview/LV_AbstractModule.h"

namespace GameTest {

class PlainScreen : public LanternView::LV_AbstractModule {
public:
    template <class V>
    static void Describe(V& v) {
        LanternView::LV_AbstractModule::Describe(v);
    }
};

}  // namespace GameTest
