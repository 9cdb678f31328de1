#pragma once

// Puts the codec settings dialogs in charge of their audio kinds in the presets' registry
// (MP3, WAV, AAC, Ogg Vorbis, Monkey's Audio and Musepack; FLAC, RealAudio and WMA have
// none) and registers their form classes. The program calls it once at start-up; calling
// it again registers the same.
void RegisterCodecSettingsDialogs();
