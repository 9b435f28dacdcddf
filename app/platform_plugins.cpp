// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform_plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <algorithm>

namespace vellisk {

namespace {

// Finds platform plugins by reading the names that shared libraries declare in their metadata.
// Both public functions build the folder list from the arguments, the environment and Qt's library
// paths. The lookup of one name tries a likely file first and scans the folders only if that
// fails, while the full listing always scans. Nothing is cached, so each call reads the disk
// again.
QStringList plugin_folders(int argc, char* const argv[])
{
    QStringList folders;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-platformpluginpath" || std::string_view(argv[i]) == "--platformpluginpath")
            folders << QString::fromLocal8Bit(argv[i + 1]);
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    return folders;
}

// The names a plugin file declares, read from its metadata without loading it.
QStringList names_in(const QString& file)
{
    // A file that is not a Qt plugin yields empty metadata, fails the IID comparison and so
    // contributes no names. Plugins of other kinds are turned away by the same test.
    const QJsonObject data = QPluginLoader(file).metaData();
    if (data.value(QStringLiteral("IID")).toString()
        != QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3"))
        return {};
    QStringList names;
    for (const QJsonValue& key : data.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
        names << key.toString();
    return names;
}

QStringList plugin_files(const QString& folder)
{
    QStringList files;
    // A folder that does not exist gives an empty list, so callers need not check for it first.
    for (const QString& entry : QDir(folder).entryList({QStringLiteral("*.so")}, QDir::Files))
        files << folder + QLatin1Char('/') + entry;
    return files;
}

} // namespace

bool platform_plugin_installed(std::string_view name, int argc, char* const argv[])
{
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const QStringList folders = plugin_folders(argc, argv);
    // Qt's own plugins are named for their platform: one file read, where
    // reading them all would cost the window's start-up.
    for (const QString& folder : folders) {
        // "XCB" leads to "libqxcb.so". The file name is only a hint: the metadata must declare the
        // name as well.
        const QString likely = folder + QStringLiteral("/libq") + wanted.toLower() + QStringLiteral(".so");
        if (QFileInfo::exists(likely) && names_in(likely).contains(wanted, Qt::CaseInsensitive))
            return true;
    }
    // Catches a platform declared by a file with a different name, since one plugin may declare
    // several keys.
    for (const QString& folder : folders)
        for (const QString& file : plugin_files(folder))
            if (names_in(file).contains(wanted, Qt::CaseInsensitive))
                return true;
    return false;
}

std::vector<std::string> installed_platform_plugins(int argc, char* const argv[])
{
    QStringList names;
    for (const QString& folder : plugin_folders(argc, argv))
        for (const QString& file : plugin_files(folder))
            names << names_in(file);
    names.sort(Qt::CaseInsensitive);
    // A plugin found through two folders is listed once. This comparison is case-sensitive, unlike
    // the sort, so names differing only in case both stay.
    names.removeDuplicates();
    std::vector<std::string> out;
    for (const QString& name : names)
        out.push_back(name.toStdString());
    return out;
}

} // namespace vellisk
