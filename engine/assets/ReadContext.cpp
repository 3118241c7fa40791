/*
 * Keeps the JSON pointer in step with the reader, as Scope objects lengthen and shorten it, and
 * holds the first failure until Report logs it.
 */
#include "engine/assets/ReadContext.h"

namespace Engine {

bool ReadContext::Fail(std::string rProblem) {
    if (!mFailed) {
        mFailed = true;
        mProblem = std::move(rProblem);
        // Copied because scopes shorten mPointer while the failure travels up, before Report runs.
        mProblemPointer = mPointer;
    }
    return false;
}

void ReadContext::Report() const {
    if (mFailed) ReportAssetError(mOrigin, mProblemPointer, mProblem);
}

ReadContext::Scope::Scope(ReadContext& rContext, std::string_view rKey)
    : mContext(rContext), mLength(rContext.mPointer.size()) {
    std::string& p = rContext.mPointer;
    p += '/';
    for (char c : rKey) {  // JSON pointer escapes: ~ as ~0, / as ~1
        if (c == '~')
            p += "~0";
        else if (c == '/')
            p += "~1";
        else
            p += c;
    }
}

ReadContext::Scope::Scope(ReadContext& rContext, size_t rIndex)
    : mContext(rContext), mLength(rContext.mPointer.size()) {
    rContext.mPointer += '/';
    rContext.mPointer += std::to_string(rIndex);
}

// Cutting back to a saved length requires nested scopes to end in reverse order.
ReadContext::Scope::~Scope() { mContext.mPointer.resize(mLength); }

}  // namespace Engine
