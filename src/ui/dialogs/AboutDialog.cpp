/*
 * Shows the Help, About box: the program icon, the product name in a larger bold font, the
 * version, two warning lines, an optional credits line and an OK button. The constructor builds
 * the whole grid once and fixes its size. The version text set there is a placeholder that
 * showEvent replaces with fileVersion() each time the program shows the box. On the same call the
 * box is centred on its owner.
 */
#include "AboutDialog.h"

#include "ui/look/Pictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *parent, const QString &credits) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Each label is plain text, so a caller's credits string or a translation is never read as
    // rich text.
    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    auto *picture = label("ProgramIcon", QString());
    picture->setPixmap(pictures::program_icon(64));
    picture->setAccessibleName(tr("DSC Quillet"));
    productLabel = label("ProductName", tr("DSC Quillet"));
    QFont big = productLabel->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    productLabel->setFont(big);
    versionLabel = label("Version", tr("Version 0.001 beta"));
    auto *maker = label("Copyright", tr("Digital Selective Calling trainer for marine VHF"));
    auto *maker2 = label("Comments", tr("Written by the DSC Quillet developers"));
    auto *warning1 = label("Warning1", tr("This might not be a fully compliant ITU-R M493-13 simulator,"));
    auto *warning2 = label("Warning2", tr("for training purposes only, use at your risk !"));

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    ok->setMinimumWidth(75);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The icon spans rows 0 to 2 of column 0, beside the name, version and description. Row 3
    // holds only the authors line, row 4 is a 10 px gap, and the warnings, credits and OK span
    // both columns. Row 7 stays empty, and takes no height, when there are no credits.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 12);
    grid->setHorizontalSpacing(16);
    grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(productLabel, 0, 1);
    grid->addWidget(versionLabel, 1, 1);
    grid->addWidget(maker, 2, 1);
    grid->addWidget(maker2, 3, 1);
    grid->setRowMinimumHeight(4, 10);
    grid->addWidget(warning1, 5, 0, 1, 2);
    grid->addWidget(warning2, 6, 0, 1, 2);
    if (!credits.isEmpty()) {
        auto *credit = label("Credits", credits);
        credit->setWordWrap(true);
        grid->addWidget(credit, 7, 0, 1, 2);
    }
    grid->addWidget(ok, 8, 0, 1, 2, Qt::AlignHCenter);
    // Fixing the size to the layout's size hint stops the user from resizing the box and shrinks
    // it when the credits row is absent.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

QString AboutDialog::fileVersion()
{
    return QString::asprintf("%d.%d.%d.%d", QUILLET_VERSION_MAJOR, QUILLET_VERSION_MINOR, QUILLET_VERSION_PATCH,
                             QUILLET_VERSION_TWEAK);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // only a show the program asks for refreshes the text and moves the box.
    if (event->spontaneous())
        return;
    versionLabel->setText(tr("Version = ") + fileVersion());
    // Subtracts half the dialog frame's width and height from the owner frame's centre; with an
    // owner centred at (500, 400) and a 300×200 frame, the box goes to (350, 300).
    if (QWidget *owner = parentWidget())
        move(owner->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}
