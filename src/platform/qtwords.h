// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

// The words of Qt's own messages (and of libraries below it) that the program recognises, each
// with the versions it was seen with. They are not an interface of Qt's: tst_qtwords makes each
// message happen with the Qt it runs on and fails, naming the entry, when the words have changed.
namespace qtwords {

// QGuiApplication, no such platform plugin: "Could not find the Qt platform plugin "x" in """
// (Qt 6.4.2, 6.8.2; qguiapplication.cpp).
inline constexpr char missingPlugin[] = "Could not find the Qt platform plugin \"";
// The xcb plugin, no X server: "qt.qpa.xcb: could not connect to display :9" (Qt 6.4.2, 6.8.2).
inline constexpr char noXServer[] = "could not connect to display";
// The Wayland plugin, no compositor: "Failed to create wl_display (No such file or directory)"
// (Qt 6.4.2, 6.8.2; qwaylanddisplay.cpp).
inline constexpr char noCompositor[] = "Failed to create wl_display";
// Either plugin, its connection gone: "The Wayland connection broke. Did the Wayland compositor
// die?", "The X11 connection broke (error 1). Did the X11 server die?"; the process ends right
// after it, with exit code 1 in Qt 6.4.2 and another in Qt 6.8.2 (checked by e2e_wayland).
inline constexpr char connectionBroke[] = "connection broke";
// Qt Multimedia, no audio server: "PulseAudioService: pa_context_connect() failed" (Qt 6.4.2,
// 6.8.2), then "No audio device detected" (6.4.2) or, in category qt.multimedia.soundeffect,
// "Failed to update audio output. No audio devices available." (6.8.2).
inline constexpr char noAudioServer[] = "PulseAudioService:";
inline constexpr char noAudioDevice[] = "No audio device";
inline constexpr char noAudioOutput[] = "Failed to update audio output";
// Qt Multimedia's FFmpeg backend (6.8.2) logs its version and the hardware it found at info level
// the first time sound is used: kept quiet unless QT_LOGGING_RULES asks for them.
inline constexpr char ffmpegInfoRule[] = "qt.multimedia.ffmpeg*.info=false";
// libvdpau (1.5, Debian 13), loaded by that backend's hardware probe, prints on stderr itself
// when the machine has no such driver: "Failed to open VDPAU backend libvdpau_nvidia.so: ...".
inline constexpr char noVdpauDriver[] = "Failed to open VDPAU backend";
// libpng (1.6.39, 1.6.48) prints its errors on stderr itself: "libpng error: IHDR: CRC error".
inline constexpr char libpng[] = "libpng ";
// QCoreApplication from Qt 6.5 on (seen with 6.8.2), in a locale that is not UTF-8: "Detected
// locale "C" with character encoding "ANSI_X3.4-1968", which is not UTF-8." and three more
// lines; Qt 6.4.2 says nothing. language::useUtf8Locale() gives Qt a UTF-8 locale first.
inline constexpr char notUtf8Locale[] = "Detected locale \"";

} // namespace qtwords
