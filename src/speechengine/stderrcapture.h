// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstdio>
#include <functional>

// What a library prints on standard error by itself (espeak-ng's notes about
// its voices go there with fprintf), held while this lives: standard error
// goes to a temporary file, and at the end each line is handed on. Other
// threads' lines written meanwhile are held too, and handed on the same way.
class StandardErrorCapture final
{
public:
    using LineHandler = std::function<void(const QByteArray &line)>;

    explicit StandardErrorCapture(LineHandler handler);
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

private:
    LineHandler m_handler;
    std::FILE *m_file = nullptr;
    int m_saved = -1;
};
