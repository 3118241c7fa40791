#include "PrefsCommands.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/ProfileLock.h"

#include <algorithm>
#include <memory>

#include <charconv>
#include <cstdint>
#include <ostream>

PrefsCommands::PrefsCommands(CLI::App& rApp) {
    mPrefs = rApp.add_subcommand("prefs", "Read or change the saved values (the preference store)");
    mPrefs->require_subcommand(1);
    mList = mPrefs->add_subcommand("list", "Print every stored key and value");
    mGet = mPrefs->add_subcommand("get", "Print the value stored under KEY");
    mGet->add_option("KEY", mKey, "The key, e.g. PlayerMoney")->required();
    mSet = mPrefs->add_subcommand("set", "Store VALUE (a 32-bit whole number) under KEY");
    mSet->add_option("KEY", mKey, "The key, e.g. PlayerMoney")->required();
    // Taken as text and checked here, so that an out-of-range number gets a plain message.
    mSet->add_option("VALUE", mValue, "The value")->required();
    mReset = mPrefs->add_subcommand("reset", "Remove every stored value: the game starts from its defaults");
    for (CLI::App* change : {mSet, mReset})
        change->add_flag("--force", mForce,
                         "Change the store even while a game is running on it (it may write over the change)");
}

int PrefsCommands::Run(const std::filesystem::path& rPrefsFile, std::ostream& rOut, std::ostream& rErr) const {
    int32_t value = 0;
    if (mSet->parsed()) {
        auto [end, ec] = std::from_chars(mValue.data(), mValue.data() + mValue.size(), value);
        if (ec != std::errc() || end != mValue.data() + mValue.size()) {
            rErr << "prefs: VALUE must be a whole number from -2147483648 to 2147483647, not '" << mValue << "'\n";
            return 2;
        }
    }

    if (mSet->parsed()) {
        // list prints one key, a tab and its value a line: a key must not break that, nor the terminal.
        const bool printable = !mKey.empty() && std::all_of(mKey.begin(), mKey.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
        });
        if (!printable) {
            rErr << "prefs: KEY must be printable text with no tabs or line breaks, not '" << Engine::Log::Escaped(mKey)
                 << "'\n";
            return 2;
        }
    }
    // A game that runs on the store would write its own values over the change (and a reset
    // under it would wipe what it plays with): say so, unless the person means it.
    std::unique_ptr<Engine::ProfileLock> lock;
    if ((mSet->parsed() || mReset->parsed()) && !mForce) {
        lock = std::make_unique<Engine::ProfileLock>(rPrefsFile);
        if (lock->GetState() == Engine::ProfileLock::State::Taken) {
            rErr << "prefs: a game is running on '" << rPrefsFile.string()
                 << "'; nothing changed (close it first, or add --force)\n";
            return 1;
        }
    }

    // A read never creates, changes or moves the file: a bad one is reported as it is.
    const bool reading = mList->parsed() || mGet->parsed();
    Engine::PrefStore store(rPrefsFile,
                            reading ? Engine::PrefStore::Access::ReadOnly : Engine::PrefStore::Access::ReadWrite);
    if (reading && store.State() == Engine::PrefStore::OpenState::NotAStore) return 1;  // its line is out
    if (!reading && !store.IsPersistent()) {
        rErr << "prefs: '" << rPrefsFile.string() << "' cannot be written; nothing changed\n";
        return 1;
    }

    if (mList->parsed()) {
        for (auto& [key, stored] : store.All()) rOut << key << '\t' << stored << '\n';
        return 0;
    }
    if (mGet->parsed()) {
        using Kind = Engine::PrefStore::Stored::Kind;
        Engine::PrefStore::Stored stored = store.Find(mKey);
        if (stored.kind == Kind::Value) {
            rOut << stored.value << '\n';
            return 0;
        }
        if (stored.kind == Kind::Unreadable)
            rErr << "prefs: '" << mKey << "' holds " << stored.what
                 << ", not a 32-bit whole number (the game reads its default)\n";
        else
            rErr << "prefs: no value stored under '" << mKey << "' (the game reads its default)\n";
        return 1;
    }
    if (mSet->parsed()) {
        if (!store.SetInt(mKey, value)) return 1;
        if (store.HasUnsaved() && !store.Flush()) {
            rErr << "prefs: cannot write '" << rPrefsFile.string() << "' (" << store.UnsavedReason()
                 << "); nothing changed\n";
            store.ForgetUnsaved();
            return 1;
        }
        return 0;
    }
    if (mReset->parsed()) {
        size_t count = store.All().size();
        if (!store.DeleteAll()) return 1;
        rOut << "prefs: removed " << count << " values from '" << rPrefsFile.string() << "'\n";
        return 0;
    }
    return 2;
}
