#pragma once

// The one stored setting: sounds on or off, key "sounds" of section "Main" in "quolip.ini".
namespace soundsetting {

// On when the file, the key or an integer value is missing.
bool load();
// Throws std::runtime_error "Unable to write to <file>" when the file cannot be written.
void save(bool on);

} // namespace soundsetting
