// SkinUiData: what one store item shows, built by the store at each opening from a skin of the
// list and the stored state: the picture, the skin's index, whether it is unlocked, and whether it
// was the selected skin when the store opened (not updated afterwards).
#pragma once

#include <string>

class SkinUiData {
public:
    SkinUiData(std::string rMainImg, int rIndex, bool rIsUnlock, bool rIsSelect)
        : mMainImg(std::move(rMainImg)), mIndex(rIndex) {
        SetIsUnlock(rIsUnlock);
        SetIsSelect(rIsSelect);
    }
    virtual ~SkinUiData() = default;

    const std::string& MainImg() const { return mMainImg; }
    int Index() const { return mIndex; }
    virtual bool IsUnlock() const { return mIsUnlock; }
    virtual void SetIsUnlock(bool rValue) { mIsUnlock = rValue; }
    virtual bool IsSelect() const { return mIsSelect; }
    virtual void SetIsSelect(bool rValue) { mIsSelect = rValue; }

    // The item's caption (the skin's name); empty: none.
    std::string name;

private:
    std::string mMainImg;
    int mIndex = 0;
    bool mIsUnlock = false;
    bool mIsSelect = false;
};
