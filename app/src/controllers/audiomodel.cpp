/*
 * A list model of the music folders the audio board reports, one row per folder index.
 * requestAudioDirList empties the list and asks the board for its folders. Each reply then goes
 * through addAudioFolder, which renames an existing row or appends a new one, up to MaxFolders.
 * markCurrentFolder follows the board's report of the folder it plays: it flags the matching row
 * and updates currentFolderIndex and currentAudioFolder. setCurrentAudioFolder moves
 * currentFolderIndex at once and sends the select command to the board.
 */
#include "audiomodel.h"

#include "core/telegrammanager.h"

namespace {
constexpr uchar CmdRequestFolderList = 0x92;
constexpr uchar CmdSelectFolder = 0xB1;
} // namespace

AudioModel::AudioModel() = default;

int AudioModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : m_folders.size();
}

QVariant AudioModel::data(const QModelIndex& index, int role) const
{
    // A row outside the list yields an empty QVariant, not a crash.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_folders.size())
        return QVariant();
    const Folder& folder = m_folders.at(index.row());
    switch (role) {
    case DirectoryNameRole:
        return folder.directoryName;
    case IsCurrentRole:
        return folder.isCurrent;
    case FolderIndexRole:
        return folder.folderIndex;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> AudioModel::roleNames() const
{
    // These names are the keys QML delegates use to read each role.
    return {{DirectoryNameRole, "directoryName"},
            {IsCurrentRole, "isCurrent"},
            {FolderIndexRole, "folderIndex"}};
}

void AudioModel::setSelectedAudioFolder(const QString& selectedAudioFolder)
{
    // Emits only on a real change.
    if (m_selectedAudioFolder == selectedAudioFolder)
        return;
    m_selectedAudioFolder = selectedAudioFolder;
    emit selectedAudioFolderChanged();
}

void AudioModel::requestAudioDirList()
{
    // The list is emptied before the request so the replies rebuild it from scratch; without this,
    // rows of folders no longer on the card would remain.
    clearAll();
    TelegramManager::instance()->onSendTelegramToAudioController(CmdRequestFolderList);
}

void AudioModel::clearAll()
{
    // A reset, not removeRows, makes views drop every row in one step.
    beginResetModel();
    m_folders.clear();
    endResetModel();
}

void AudioModel::setCurrentAudioFolder(int currentFolder)
{
    // Notifies at once, so a list bound to it marks the chosen row; the
    // board's report of the folder it plays confirms or corrects it.
    storeCurrentFolderIndex(currentFolder);
    // The index goes out as a single byte, so only its low eight bits are sent; for example, 3
    // becomes the byte 0x03.
    TelegramManager::instance()->onSendTelegramToAudioController(
        CmdSelectFolder, QByteArray(1, static_cast<char>(currentFolder)));
}

int AudioModel::rowOfFolderIndex(int folderIndex) const
{
    // Returns the first row with that index, or -1 when none matches; a linear search is enough
    // for ten rows.
    for (int row = 0; row < m_folders.size(); ++row) {
        if (m_folders.at(row).folderIndex == folderIndex)
            return row;
    }
    return -1;
}

void AudioModel::addAudioFolder(const QString& directoryName, int folderIndex,
                                const QString& playingDir)
{
    Folder folder;
    folder.directoryName = directoryName;
    folder.isCurrent = (directoryName == playingDir);
    folder.folderIndex = folderIndex;

    const int existing = rowOfFolderIndex(folderIndex);
    if (existing >= 0) {
        Folder& stored = m_folders[existing];
        // A repeated report of the same index and name changes nothing, so a resent list adds no
        // duplicate rows and no signals.
        if (stored.directoryName == directoryName)
            return;
        // A renamed folder replaces its entry instead of adding a second row
        // with the same index.
        stored = folder;
        const QModelIndex changed = index(existing);
        emit dataChanged(changed, changed);
        return;
    }
    // A new eleventh folder is dropped, while renames of stored rows still pass above.
    if (m_folders.size() >= MaxFolders)
        return;
    beginInsertRows(QModelIndex(), m_folders.size(), m_folders.size());
    m_folders.append(folder);
    endInsertRows();
}

void AudioModel::storeCurrentFolderIndex(int folderIndex)
{
    if (m_currentFolderIndex == folderIndex)
        return;
    m_currentFolderIndex = folderIndex;
    emit currentFolderIndexChanged();
}

void AudioModel::markCurrentFolder(const QString& directoryName)
{
    // For example, with rows A(0), B(1) and C(2), a report of "B" sets row 1 and clears the
    // others, and currentFolderIndex becomes 1.
    for (int row = 0; row < m_folders.size(); ++row) {
        Folder& folder = m_folders[row];
        const bool isCurrent = (folder.directoryName == directoryName);
        if (isCurrent)
            storeCurrentFolderIndex(folder.folderIndex);
        if (folder.isCurrent == isCurrent)
            continue;
        folder.isCurrent = isCurrent;
        const QModelIndex changed = index(row);
        // Only IsCurrentRole is named, so views refresh just that role.
        emit dataChanged(changed, changed, {IsCurrentRole});
    }
    // Updated even when no row matches, for example while the list is still empty.
    if (m_currentAudioFolder != directoryName) {
        m_currentAudioFolder = directoryName;
        emit currentAudioFolderChanged();
    }
}
