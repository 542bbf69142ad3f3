#include "qt_sheet/shipped_fonts.h"

#include <QFontDatabase>
#include <QString>
#include <system_error>

#include "files/program_folder.h"

namespace tarvex::qt {

QStringList loadShippedFonts(const std::filesystem::path& folder) {
    QStringList families;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".ttf") continue;
        // A link into the fonts package is followed; a dangling one adds nothing.
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(entry.path().string()));
        if (id < 0) continue;
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family)) families << family;
    }
    return families;
}

void loadProgramFonts() {
    static const bool loaded = [] {
        const ProgramFolders folders =
            programFoldersFor(executableFolder(), FolderEnvironment::current());
        const std::filesystem::path folder = folders.shipped / "fonts";
        auto haveBoth = [] {
            const QStringList families = QFontDatabase::families();
            return families.contains(QStringLiteral("Liberation Serif")) &&
                   families.contains(QStringLiteral("Liberation Mono"));
        };
        // Reading the font files costs a third of the start-up; where the system has the
        // faces (the package depends on them), they are the same fonts and are used as
        // they are.
        if (haveBoth()) return true;
        loadShippedFonts(folder);
        // Drawn in a fallback, the labels clip and the sheet's words run together: the
        // player is told, once, rather than left to find out on paper.
        if (!haveBoth())
            qCritical("The Liberation fonts were found neither in %s nor on this system; "
                      "texts may be clipped and the sheet's words may run together. "
                      "Installing the fonts-liberation package brings them.",
                      folder.string().c_str());
        return true;
    }();
    static_cast<void>(loaded);
}

}  // namespace tarvex::qt
