// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/stderrcapture.h"

#include <unistd.h>

StandardErrorCapture::StandardErrorCapture(LineHandler handler)
    : m_handler(std::move(handler))
{
    // Text already buffered belongs to the old target and must leave before the switch.
    std::fflush(stderr);
    m_file = std::tmpfile();
    if (!m_file)
        return;
    m_saved = dup(STDERR_FILENO);
    if (m_saved < 0 || dup2(fileno(m_file), STDERR_FILENO) < 0) {
        if (m_saved >= 0)
            close(m_saved);
        // A null m_file marks a failed capture: the destructor then returns at once and standard
        // error is left as it was.
        m_saved = -1;
        std::fclose(m_file);
        m_file = nullptr;
    }
}

StandardErrorCapture::~StandardErrorCapture()
{
    if (!m_file)
        return;
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    // The duplicated descriptor shares its offset with m_file, so reading would otherwise start at
    // the end.
    std::rewind(m_file);
    QByteArray held;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
        held.append(buffer, qsizetype(n));
    std::fclose(m_file);
    // Standard error is already restored here, so whatever the handler prints itself is not
    // captured.
    for (const QByteArray &line : held.split('\n')) {
        if (!line.isEmpty())
            m_handler(line);
    }
}
