/*
 * Routes every dialog and message box either to Qt's own modal loop or to a single installed
 * Responder function that answers a Request instead. set_responder swaps that function and hands
 * back the previous one, so the caller can put it back. exec_dialog shows the dialog without a
 * modal loop and takes its result from the responder. message fills a Request with the icon,
 * caption, text and buttons, or builds a real QMessageBox when no responder is set.
 */
#include "Modal.h"

#include "UiLogging.h"

#include <QApplication>
#include <QDialog>

namespace modal {

namespace {
// A function-local static, so it is built on first use and never depends on the order of global
// initialisation.
Responder &current()
{
    static Responder responder;
    return responder;
}
} // namespace

Responder set_responder(Responder responder)
{
    // current() is emptied by the move and filled again at once.
    Responder old = std::move(current());
    current() = std::move(responder);
    return old;
}

int exec_dialog(QDialog &dialog)
{
    // With no responder set, the dialog runs modally as usual.
    if (!current())
        return dialog.exec();
    // If the responder closes the dialog without an answer, its result reads as rejected.
    dialog.setResult(QDialog::Rejected);
    // Shown so the responder can reach the dialog's widgets.
    dialog.show();
    Request request;
    request.dialog = &dialog;
    request.parent = dialog.parentWidget();
    request.title = dialog.windowTitle();
    const Responder responder = current(); // the responder may replace itself
    const int answer = responder(request);
    // If the responder has already closed the dialog, the result it left stands and answer is
    // ignored.
    if (dialog.isVisible())
        dialog.done(answer);
    return dialog.result();
}

QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                    const QString &title)
{
    // The program's name, not its command's: a program that gave no display
    // name of its own (the station: its window manager would add it to the
    // window's title) is DSC Quillet.
    const bool named = QApplication::applicationDisplayName() != QCoreApplication::applicationName();
    // An explicit title wins; otherwise the display name is used when one was set apart from the
    // application name, and otherwise the fixed name.
    const QString caption = !title.isEmpty() ? title
                            : named          ? QApplication::applicationDisplayName()
                                             : QStringLiteral("DSC Quillet");
    // Every message's text is logged, whoever answers it.
    qCDebug(lcUi) << "message:" << text;
    if (current()) {
        Request request;
        request.parent = parent;
        request.icon = icon;
        request.title = caption;
        request.text = text;
        request.buttons = buttons;
        request.defaultButton = defaultButton;
        // Copied for the same reason as in exec_dialog.
        const Responder responder = current();
        return QMessageBox::StandardButton(responder(request));
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    // Plain text, so markup characters in text show literally.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void show_message(const QString &text)
{
    // activeWindow() is null when no window of the application is active, and the box then has no
    // parent.
    message(QApplication::activeWindow(), QMessageBox::Information, text);
}

void show_error(const QString &text)
{
    message(QApplication::activeWindow(), QMessageBox::Critical, text);
}

} // namespace modal
