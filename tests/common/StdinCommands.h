/*
 * Reads standard input through a socket notifier parented to app, so lines arrive in app's event
 * loop; bytes build up in a shared buffer until a newline completes a line. A read returning end
 * or error disables the notifier and quits app.
 */
#pragma once

#include <QCoreApplication>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <unistd.h>

// Calls handle with every line that comes on standard input, trimmed; app
// quits at "quit" or at the input's end.
inline void read_stdin_commands(QCoreApplication &app, const std::function<void(const QByteArray &)> &handle)
{
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app, handle, pending, notifier] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            notifier->setEnabled(false);
            app.quit();
            return;
        }
        pending->append(buffer, got);
        // Several lines in one read are handled in order; text after the last newline waits for
        // the next read.
        for (qsizetype end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
            const QByteArray line = pending->left(end).trimmed();
            pending->remove(0, end + 1);
            if (line == "quit")
                app.quit();
            else
                handle(line);
        }
    });
}
