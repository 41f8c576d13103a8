/*
 * Shows the Markdown manual from the program's resources in a dialog, one dialog per owner window.
 * The constructor picks the current translation's page, or the English page when that page is not
 * among the resources; showFor reuses a dialog already among the owner's direct children before it
 * makes a new one.
 */
#include "ManualWindow.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

ManualWindow::ManualWindow(QWidget *parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("manual"));
    setWindowTitle(tr("DSC Quillet manual"));
    m_browser->setObjectName(QStringLiteral("manual_text"));
    m_browser->setAccessibleName(tr("Manual"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({QStringLiteral(":/manual")});
    // Each translation names its own manual; one not built falls back to English.
    QString page = tr("manual.md", "the manual in this language: manual_LANGUAGE.md");
    if (!QFile::exists(QStringLiteral(":/manual/") + page))
        page = QStringLiteral("manual.md");
    m_browser->setSource(QUrl(QStringLiteral("qrc:/manual/") + page), QTextDocument::MarkdownResource);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    resize(760, 600);
}

ManualWindow *ManualWindow::showFor(QWidget *owner)
{
    // Nothing here deletes the dialog on close, so a closed one stays a child of owner and is
    // found and shown again here.
    auto *window = owner->findChild<ManualWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new ManualWindow(owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
