/*
 * A panel for picking, playing, sending, renaming and trashing .wav recordings: a drive box and
 * folder tree choose a folder, and a flat list shows that folder's .wav files, kept current by a
 * file system watcher. Every button handler but stop first needs a selected file. Play and
 * transmit hand the file to the VoiceEngine, mark the panel busy and start a 100 ms timer. Its
 * tick polls the engine and reports the status; once nothing plays or sends, it stops and allows
 * push-to-talk again.
 */
#include "MessageLibraryPanel.h"

#include "Modal.h"
#include "voice/VoiceEngine.h"
#include "widgets/StationControls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFileSystemWatcher>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringListModel>
#include <QTimer>
#include <QTreeView>
#include <cerrno>
#include <cstring>

MessageLibraryPanel::MessageLibraryPanel(VoiceEngine &engine, const QString &homeFolder, QWidget *parent)
    : QGroupBox(tr(" Audio Files "), parent), m_engine(engine), m_homeFolder(homeFolder)
{
    setObjectName(QStringLiteral("GroupBox3"));
    driveBox = new QComboBox(this);
    driveBox->setObjectName(QStringLiteral("driveSel"));
    driveBox->setGeometry(10, 24, 240, 24);
    driveBox->setAccessibleName(tr("Drive"));
    // Only volumes that are valid, ready and writable, and that holdsFiles does not reject as
    // system or virtual mounts, are offered as drives.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly() && holdsFiles(volume))
            driveBox->addItem(volume.rootPath());
    folderModel = new QFileSystemModel(this);
    folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Only folders, without . and .., are listed; rooting the model at / lets every offered
    // drive's path be turned into an index.
    folderModel->setRootPath(QStringLiteral("/"));
    folderTree = new QTreeView(this);
    folderTree->setObjectName(QStringLiteral("DirectorySel"));
    folderTree->setGeometry(10, 54, 240, 310);
    folderTree->setModel(folderModel);
    folderTree->setHeaderHidden(true);
    // The model's columns after the name (size, type, date) are hidden so the tree shows folder
    // names alone.
    for (int c = 1; c < folderModel->columnCount(); ++c)
        folderTree->hideColumn(c);
    folderTree->setAccessibleName(tr("Folders"));
    fileList = new QListView(this);
    fileList->setObjectName(QStringLiteral("FileList"));
    fileList->setGeometry(258, 24, 256, 340);
    // A plain list of names: a list over a folder of a file system model is,
    // to a screen reader, the model's top (the root folder), not the files.
    fileNames = new QStringListModel(this);
    fileList->setModel(fileNames);
    fileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &MessageLibraryPanel::listFiles);
    fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    fileList->setAccessibleName(tr("Audio files"));
    connect(driveBox, &QComboBox::textActivated, this,
            [this](const QString &root) { folderTree->setRootIndex(folderModel->index(root)); });
    connect(folderTree, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        QString error;
        showFolder(folderModel->filePath(index), &error);
    });

    // The five arrays are parallel: entry i gives one button's object name, caption, tip, the
    // member that stores it and its handler.
    const char *names[] = {"btn_play", "btn_stop", "btn_send", "btn_rename", "btn_delete"};
    // TX is the radio's word; the others are translated.
    const char *captions[] = {QT_TR_NOOP("Play"), QT_TR_NOOP("Stop"), "TX", QT_TR_NOOP("Edit"), QT_TR_NOOP("Trash")};
    const char *tips[] = {QT_TR_NOOP("Play the selected audio"), QT_TR_NOOP("Stop current playback"),
                          QT_TR_NOOP("Broadcast selected audio"), QT_TR_NOOP("Edit selected audio"),
                          QT_TR_NOOP("Delete selected audio")};
    QPushButton **buttons[] = {&playButton, &stopButton, &transmitButton, &renameButton, &trashButton};
    void (MessageLibraryPanel::*handlers[])() = {&MessageLibraryPanel::play, &MessageLibraryPanel::stop,
                                                 &MessageLibraryPanel::transmit, &MessageLibraryPanel::rename,
                                                 &MessageLibraryPanel::trash};
    for (int i = 0; i < 5; ++i) {
        QPushButton *b =
            station_controls::bold_button(this, names[i], tr(captions[i]), QRect(10 + i * 102, 376, 96, 30));
        b->setToolTip(tr(tips[i]));
        connect(b, &QPushButton::clicked, this, handlers[i]);
        *buttons[i] = b;
    }
    stopButton->setEnabled(false);

    playerTimer = new QTimer(this);
    playerTimer->setObjectName(QStringLiteral("timer_player"));
    playerTimer->setInterval(100);
    connect(playerTimer, &QTimer::timeout, this, &MessageLibraryPanel::tick);
}

bool MessageLibraryPanel::holdsFiles(const QStorageInfo &volume)
{
    // The system's own mounts (namespaces, runtime folders, kernel views)
    // hold no recordings; a stick under /media or /run/media does.
    static const QStringList system{"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib"};
    const QString root = volume.rootPath();
    // Paths are checked before file system types: a medium under /run/media/ is accepted before
    // the /run prefix could reject it, /var/lib/docker fails on the /var/lib prefix, and a tmpfs
    // at /tmp fails on its type.
    if (root.startsWith(QLatin1String("/run/media/")))
        return true;
    for (const QString &folder : system)
        if (root == folder || root.startsWith(folder + u'/'))
            return false;
    static const QList<QByteArray> virtualKinds{"proc",     "sysfs",  "nsfs",       "cgroup",  "cgroup2",  "devpts",
                                                "devtmpfs", "tmpfs",  "securityfs", "debugfs", "tracefs",  "bpf",
                                                "autofs",   "mqueue", "hugetlbfs",  "pstore",  "configfs", "fusectl"};
    return !virtualKinds.contains(volume.fileSystemType());
}

bool MessageLibraryPanel::showFolder(const QString &path, QString *error)
{
    const QDir dir(path);
    // A missing folder writes the native path and the system's no-such-file text to error and
    // returns false, so error must point to a string.
    if (!dir.exists()) {
        *error =
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(ENOENT)));
        return false;
    }
    const QString absolute = dir.absolutePath();
    // The folder list makes its folder the working directory.
    QDir::setCurrent(absolute);
    // The folder among its neighbours; a copy run from its own folder shows
    // the messages' folder alone, not the program's (its translations).
    const QString parent = QFileInfo(absolute).path();
    const bool besideTheProgram = QFileInfo::exists(parent + QStringLiteral("/channels.ini"));
    // Example: for /home/u/msgs the parent is /home/u; with /home/u/channels.ini present the tree
    // is rooted at /home/u/msgs itself, otherwise at /home/u, so the folder shows among its
    // siblings.
    folderTree->setRootIndex(folderModel->index(besideTheProgram ? absolute : parent));
    folderTree->setCurrentIndex(folderModel->index(absolute));
    // The watcher follows only the folder shown; the previous one is dropped first so its changes
    // no longer relist.
    if (!m_folder.isEmpty())
        watcher->removePath(m_folder);
    m_folder = absolute;
    watcher->addPath(m_folder);
    // Listed at once, since the watcher reports only later changes.
    listFiles();
    return true;
}

QString MessageLibraryPanel::selectedFile() const
{
    const QModelIndex index = fileList->currentIndex();
    // A current index without a selection counts as nothing chosen, which callers see as an empty
    // path.
    if (!index.isValid() || !fileList->selectionModel()->isSelected(index))
        return QString();
    return m_folder + u'/' + index.data().toString();
}

void MessageLibraryPanel::selectFile(const QString &path)
{
    // A file made a moment ago may not be listed yet: the watcher tells later.
    const QString name = QFileInfo(path).fileName();
    if (!fileNames->stringList().contains(name))
        listFiles();
    // A name still absent gives row -1, which yields an invalid index.
    const int row = int(fileNames->stringList().indexOf(name));
    fileList->selectionModel()->setCurrentIndex(fileNames->index(row), QItemSelectionModel::ClearAndSelect);
}

void MessageLibraryPanel::listFiles()
{
    // The selection stays on its file when the list changes around it.
    const QString selected = fileList->currentIndex().data().toString();
    // Only *.wav regular files, sorted by name; the whole list is compared so an unchanged folder
    // leaves the model alone.
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    if (names == fileNames->stringList())
        return;
    // setStringList resets the model and drops the current index, so the old selection is found
    // again by name.
    fileNames->setStringList(names);
    if (names.contains(selected))
        fileList->setCurrentIndex(fileNames->index(int(names.indexOf(selected))));
}

bool MessageLibraryPanel::requireSelection(QString *path)
{
    *path = selectedFile();
    if (path->isEmpty()) {
        // With no selection the user is told, path stays empty and the caller returns.
        modal::message(window(), QMessageBox::Information, tr("Please select an audio file !"));
        return false;
    }
    return true;
}

void MessageLibraryPanel::setBusy(bool busy)
{
    // While busy every button but Stop is disabled, so a second file cannot start over the first.
    for (QWidget *w : {playButton, trashButton, transmitButton, renameButton})
        w->setEnabled(!busy);
    stopButton->setEnabled(busy);
    emit busyChanged(busy);
}

void MessageLibraryPanel::play()
{
    QString path;
    if (!requireSelection(&path))
        return;
    // A refused file leaves the panel idle: refuse stops and reports the engine's reason.
    if (!m_engine.playFile(path))
        return refuse(path);
    setBusy(true);
    playerTimer->start();
}

void MessageLibraryPanel::transmit()
{
    QString path;
    if (!requireSelection(&path))
        return;
    if (!m_engine.transmitFile(path))
        return refuse(path);
    setBusy(true);
    // Push-to-talk is barred while a file is sent; tick allows it again once the engine is idle.
    emit pushToTalkAllowed(false);
    playerTimer->start();
}

void MessageLibraryPanel::refuse(const QString &path)
{
    // The engine's reason is taken before stop() runs, so the message shows why this file failed.
    const QString why = m_engine.fileError();
    stop();
    modal::show_error(tr("Unable to play %1: %2").arg(path, why));
}

void MessageLibraryPanel::stop()
{
    m_engine.stopFile();
    setBusy(false);
}

void MessageLibraryPanel::tick()
{
    QString status;
    // If both are reported, BROADCAST wins because it is assigned last.
    const bool playing = m_engine.isPlayingFile();
    const bool sending = m_engine.isTransmitting();
    if (playing)
        status = tr("PLAY");
    if (sending)
        status = tr("BROADCAST");
    emit transmitting(sending);
    // Once neither runs, the timer stops and stop() resets the buttons, so ticking ends with the
    // file.
    if (!playing && !sending) {
        status = tr("STOPPED");
        playerTimer->stop();
        stop();
        emit pushToTalkAllowed(true);
    }
    emit playerStatus(status);
}

void MessageLibraryPanel::rename()
{
    QString path;
    if (!requireSelection(&path))
        return;
    QFileDialog dialog(window());
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An existing name is refused below; the dialog need not ask about replacing it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets .wav: "call" becomes "call.wav".
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    dialog.setNameFilter(tr("wav (*.wav)"));
    // The dialog opens in the home folder, not the one shown, so the target may lie elsewhere and
    // the rename then moves the file there.
    dialog.setDirectory(m_homeFolder);
    dialog.selectFile(QFileInfo(path).fileName());
    if (modal::exec_dialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString target = dialog.selectedFiles().first();
    // A move never overwrites: QFile::rename refuses an existing target.
    if (QFileInfo(target) == QFileInfo(path) || !QFile::rename(path, target))
        modal::show_error(tr("Unable to create new audio file."));
}

bool MessageLibraryPanel::sendToTrash(const QString &path, QWidget *owner)
{
    const auto answer =
        modal::message(owner, QMessageBox::Question,
                       tr("Are you sure you want to move \"%1\" to the Trash?").arg(QFileInfo(path).fileName()),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, tr("Move to Trash"));
    if (answer != QMessageBox::Yes)
        return false; // declined: nothing more to say
    // The desktop's trash folders must be there first: without them Qt 6.4
    // makes files/ and info/ in the file's own folder and calls that the trash.
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    QDir().mkpath(trash + QStringLiteral("/files"));
    QDir().mkpath(trash + QStringLiteral("/info"));
    QString inTrash;
    const bool moved = QFile::moveToTrash(path, &inTrash);
    // The move counts only if the new path lies inside Trash/ under the generic data folder, e.g.
    // ~/.local/share/Trash/files/call.wav.
    if (!moved || !QFileInfo(inTrash).absoluteFilePath().startsWith(QDir(trash).absolutePath() + u'/')) {
        // Somewhere that is no trash: the file goes back where it was.
        if (moved && !inTrash.isEmpty())
            QFile::rename(inTrash, path);
        modal::show_error(tr("Could not send ") + path + tr(" to RecycleBin"));
        return false;
    }
    return true;
}

void MessageLibraryPanel::trash()
{
    QString path;
    if (!requireSelection(&path))
        return;
    // A file gone since it was listed is skipped silently; a beep confirms a finished move.
    if (QFileInfo::exists(path) && sendToTrash(path, window()))
        QApplication::beep();
}
