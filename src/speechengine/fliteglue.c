// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/fliteglue.h"

#include <flite/flite.h>
#include <setjmp.h>
#include <string.h>

// Runs libflite for a listener, from its start through the loading of a voice to speech. Speaking
// hangs a streaming callback on the voice and starts the synthesis; Flite then hands back pieces
// of audio, and the first such call walks the utterance to tell its words before any sound is
// passed on. A record on the speaking function's stack carries the listener and two flags into
// those callbacks. Starting, registering a voice and synthesising each run under one guard macro,
// which turns Flite's error jump into a failure return. Flite has to be started before the other
// two.
cst_voice *register_cmu_us_slt(const char *voxdir);
cst_voice *register_cmu_us_rms(const char *voxdir);
cst_voice *register_cmu_us_awb(const char *voxdir);
cst_voice *register_cmu_us_kal16(const char *voxdir);
cst_voice *register_cmu_us_kal(const char *voxdir);

// Lives on the stack of merrivox_flite_speak and is reached through the streaming info's userdata,
// so it is valid only while that call runs.
typedef struct
{
    const merrivox_flite_listener *listener;
    int toldWords;
    // Lets the speaking function return 1 for a refused piece and 0 for a full run.
    int stopped;
} Synthesis;

// Flite's error jump is one global: every call is made on one thread.
#define GUARDED(failed, call)                                                                  \
    do {                                                                                       \
        jmp_buf here;                                                                          \
        jmp_buf *const before = cst_errjmp;                                                    \
        cst_errjmp = &here;                                                                    \
        if (setjmp(here) != 0) {                                                               \
            cst_errjmp = before;                                                               \
            failed;                                                                            \
        }                                                                                      \
        call;                                                                                  \
        cst_errjmp = before;                                                                   \
    } while (0)

int merrivox_flite_init(void)
{
    // The first argument is a whole statement, run once the former jump target is back, so this
    // return leaves no pointer to a dead frame in cst_errjmp.
    GUARDED(return -1, flite_init());
    return 0;
}

static cst_voice *registered(cst_voice *(*registerVoice)(const char *))
{
    // C leaves a local that is changed after setjmp without a certain value once a jump comes
    // back, unless it is volatile.
    cst_voice *volatile voice = NULL;
    GUARDED(return NULL, voice = registerVoice(NULL));
    return voice;
}

// Names are compared exactly, case included, and must not be null. An unknown one returns null
// without entering Flite.
cst_voice *merrivox_flite_voice(const char *name)
{
    cst_voice *(*registerVoice)(const char *) = NULL;
    if (strcmp(name, "slt") == 0)
        registerVoice = register_cmu_us_slt;
    else if (strcmp(name, "rms") == 0)
        registerVoice = register_cmu_us_rms;
    else if (strcmp(name, "awb") == 0)
        registerVoice = register_cmu_us_awb;
    else if (strcmp(name, "kal16") == 0)
        registerVoice = register_cmu_us_kal16;
    else if (strcmp(name, "kal") == 0)
        registerVoice = register_cmu_us_kal;
    return registerVoice ? registered(registerVoice) : NULL;
}

// The end of the segment before a word's first segment: where the word
// begins. Walked item by item, so that a missing one is no error.
static double wordStart(const cst_item *word, int *known)
{
    const cst_item *syllable = item_daughter(item_as(word, "SylStructure"));
    const cst_item *segment = syllable ? item_daughter(syllable) : NULL;
    // The syllable's own list ends at its edges; the Segment relation runs through the whole
    // utterance, pauses included.
    const cst_item *before = segment ? item_prev(item_as(segment, "Segment")) : NULL;
    *known = segment != NULL;
    // If the segment before ends at 0.21, the word starts at 0.21. A word that opens the utterance
    // starts at 0, and so does one without segments, which is why known is told apart.
    return before ? item_feat_float(before, "end") : 0.0;
}

static double wordEnd(const cst_item *word)
{
    const cst_item *syllable = item_last_daughter(item_as(word, "SylStructure"));
    const cst_item *segment = syllable ? item_last_daughter(syllable) : NULL;
    return segment ? item_feat_float(segment, "end") : 0.0;
}

static void tellWords(const cst_utterance *utt, const merrivox_flite_listener *listener)
{
    double lastEnd = 0;
    const cst_item *word = relation_head(utt_relation(utt, "Word"));
    for (; word; word = item_next(word)) {
        // Seen in the Token relation, a word's parent is the token it was read from, and its
        // neighbours are that token's other words.
        const cst_item *inToken = item_as(word, "Token");
        const cst_item *token = inToken ? item_parent(inToken) : NULL;
        int known = 0;
        const double start = wordStart(word, &known);
        if (known)
            lastEnd = wordEnd(word);
        // A token read as several words ("42": "forty two") begins with its first.
        if (!token || item_prev(inToken) || !known)
            continue;
        // The strings live in the utterance, which is deleted after the synthesis, so a listener
        // that wants them later has to copy them.
        listener->token(listener->data, item_feat_string(token, "name"),
                        item_feat_present(token, "prepunctuation")
                            ? item_feat_string(token, "prepunctuation")
                            : "",
                        start);
    }
    listener->end(listener->data, lastEnd);
}

static int streamed(const cst_wave *wave, int start, int size, int last,
                    cst_audio_streaming_info *info)
{
    Synthesis *synthesis = (Synthesis *)info->userdata;
    (void)last;
    // The segment times cover the whole utterance by the first piece, so all words can be told
    // here, once.
    if (!synthesis->toldWords) {
        synthesis->toldWords = 1;
        tellWords(info->utt, synthesis->listener);
    }
    // An empty piece can still bring the words, but it never reaches the listener as audio.
    if (size > 0 &&
        !synthesis->listener->audio(synthesis->listener->data, wave->samples + start, size,
                                    wave->sample_rate)) {
        synthesis->stopped = 1;
        return CST_AUDIO_STREAM_STOP;
    }
    return CST_AUDIO_STREAM_CONT;
}

int merrivox_flite_speak(cst_voice *voice, const char *text, double durationStretch,
                         const merrivox_flite_listener *listener)
{
    Synthesis synthesis = {listener, 0, 0};
    cst_utterance *utt = NULL;
    cst_audio_streaming_info *info = NULL;
    // A comma in this block must stand inside parentheses, or the preprocessor takes it for
    // another macro argument. Nothing in the block may return, or cst_errjmp would keep pointing
    // at this frame.
    GUARDED(return -1, {
        info = new_audio_streaming_info();
        info->asc = streamed;
        info->userdata = &synthesis;
        // The voice keeps it, and lets the one before go.
        feat_set(voice->features, "streaming_info", audio_streaming_info_val(info));
        feat_set_float(voice->features, "duration_stretch", (float)durationStretch);
        utt = flite_synth_text(text, voice);
        delete_utterance(utt);
    });
    return synthesis.stopped ? 1 : 0;
}
