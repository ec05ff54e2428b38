/*
 * Connects the constant key objects to the preferences store. The objects hold only names and
 * defaults, so each call works out the key text and goes to the store for the value. Plain numbers
 * and texts go straight to engine::prefs(), while integer arrays and 64-bit values pass through
 * PrefsX, which encodes them. Defaults are supplied at the read and are not written back.
 */
#include "save/pref_keys.h"

#include "engine/prefs/prefs.h"
#include "save/prefs_x.h"

namespace save {
namespace {
// A string_view does not convert to std::string by itself, so calls that need a string make one
// here.
std::string text(std::string_view name) { return std::string(name); }
// The parts "stars", "12" and an empty suffix give "stars12"; nothing is put between them, so a
// separator has to be in the prefix or suffix.
std::string compose(std::string_view prefix, std::string_view part, std::string_view suffix) {
    std::string key;
    key.reserve(prefix.size() + part.size() + suffix.size());
    key.append(prefix).append(part).append(suffix);
    return key;
}
}  // namespace

int IntKey::get() const { return engine::prefs().getInt(name, defaultValue); }
// readerDefault replaces the catalogue default for this call only, so two readers of a missing key
// can see different values.
int IntKey::get(int readerDefault) const { return engine::prefs().getInt(name, readerDefault); }
void IntKey::set(int value) const { engine::prefs().setInt(text(name), value); }
bool IntKey::exists() const { return engine::prefs().hasKey(name); }
void IntKey::remove() const { engine::prefs().deleteKey(text(name)); }

float FloatKey::get() const { return engine::prefs().getFloat(name, defaultValue); }
float FloatKey::get(float readerDefault) const { return engine::prefs().getFloat(name, readerDefault); }
void FloatKey::set(float value) const { engine::prefs().setFloat(text(name), value); }
bool FloatKey::exists() const { return engine::prefs().hasKey(text(name)); }
void FloatKey::remove() const { engine::prefs().deleteKey(text(name)); }

std::string TextKey::get() const { return engine::prefs().getString(text(name), text(defaultValue)); }
std::string TextKey::get(const std::string& readerDefault) const {
    return engine::prefs().getString(text(name), readerDefault);
}
void TextKey::set(const std::string& value) const { engine::prefs().setString(text(name), value); }
bool TextKey::exists() const { return engine::prefs().hasKey(text(name)); }
void TextKey::remove() const { engine::prefs().deleteKey(text(name)); }

std::vector<int> IntArrayKey::get() const { return PrefsX::getIntArray(text(name)); }
void IntArrayKey::set(const std::vector<int>& values) const { PrefsX::setIntArray(text(name), values); }
// True for a malformed array as well, though get() then reads empty.
bool IntArrayKey::exists() const { return engine::prefs().hasKey(text(name)); }
void IntArrayKey::remove() const { engine::prefs().deleteKey(text(name)); }

bool PresenceKey::exists() const { return engine::prefs().hasKey(text(name)); }
void PresenceKey::remove() const { engine::prefs().deleteKey(text(name)); }

// The temporary text of the number lives until compose returns, so the view of it stays valid.
// Part 12 and part "12" name the same key.
std::string IntKeyFamily::key(int part) const { return compose(prefix, std::to_string(part), suffix); }
std::string IntKeyFamily::key(std::string_view part) const { return compose(prefix, part, suffix); }
int IntKeyFamily::get(int part) const { return engine::prefs().getInt(key(part), defaultValue); }
int IntKeyFamily::get(std::string_view part) const { return engine::prefs().getInt(key(part), defaultValue); }
void IntKeyFamily::set(int part, int value) const { engine::prefs().setInt(key(part), value); }
void IntKeyFamily::set(std::string_view part, int value) const { engine::prefs().setInt(key(part), value); }

std::string TextKeyFamily::key(int part) const { return compose(prefix, std::to_string(part), suffix); }
std::string TextKeyFamily::key(std::string_view part) const { return compose(prefix, part, suffix); }
std::string TextKeyFamily::get(std::string_view part) const {
    return engine::prefs().getString(key(part), text(defaultValue));
}
void TextKeyFamily::set(std::string_view part, const std::string& value) const {
    engine::prefs().setString(key(part), value);
}

std::string Int64KeyFamily::key(std::string_view part) const { return compose(prefix, part, suffix); }
// The composed key is only a stem: PrefsX adds "_lowBits" and "_highBits", and 0 comes back when
// both are missing.
std::int64_t Int64KeyFamily::get(std::string_view part) const { return PrefsX::getLong(key(part)); }
void Int64KeyFamily::set(std::string_view part, std::int64_t value) const { PrefsX::setLong(key(part), value); }

}  // namespace save
