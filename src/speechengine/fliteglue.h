// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calls into libflite, each made with Flite's error jump set, so that an
// error inside Flite returns here instead of ending the program (Flite calls
// exit() on an error otherwise). Only C frames lie between the jump and its
// target: the callbacks below are called from Flite and must never call
// back into it.

#ifdef __cplusplus
extern "C" {
#endif

typedef struct cst_voice_struct cst_voice;

// Starts Flite; 0 when it started.
int merrivox_flite_init(void);

// A voice by its short name ("slt", "rms", "awb", "kal16", "kal"); null when
// unknown or when loading it failed.
cst_voice *merrivox_flite_voice(const char *name);

// What a synthesis tells: its audio, as it is made (false stops it), and
// before that, once, each token of the text with the time its first word
// begins, in seconds, and the time the last word ends.
typedef struct merrivox_flite_listener
{
    void *data;
    int (*audio)(void *data, const short *samples, int count, int sampleRate);
    void (*token)(void *data, const char *name, const char *prepunctuation, double start);
    void (*end)(void *data, double lastWordEnd);
} merrivox_flite_listener;

// Synthesises ASCII text; durationStretch > 1 speaks slower. 0 when spoken
// to the end, 1 when stopped by the listener, -1 when Flite failed.
int merrivox_flite_speak(cst_voice *voice, const char *text, double durationStretch,
                         const merrivox_flite_listener *listener);

#ifdef __cplusplus
}
#endif
