// SPDX-License-Identifier: GPL-3.0-or-later
// merrivox-speech-trial: tries a speech library in a process of its own, for
// the program, which relies on the library only when this comes back whole.
//   merrivox-speech-trial espeak-ng DATA   espeak-ng with that data folder
//   merrivox-speech-trial flite            Flite's voices
#include "speechengine/espeakworker.h"
#include "speechengine/flitesynthesizer.h"

#include <QFile>
#include <QStringList>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    if (arguments.size() == 2 && arguments[0] == u"espeak-ng")
        return EspeakSynthesizer::dataSpeaksHere(arguments[1]) ? 0 : 1;
    if (arguments.size() == 1 && arguments[0] == u"flite")
        return FliteSynthesizer::voicesSpeakHere() ? 0 : 1;
    return 2;
}
