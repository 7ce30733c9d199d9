#!/bin/sh
# makensis for CPack (CPACK_NSIS_EXECUTABLE). CPack lists the files and folders
# the uninstaller removes in the order the file system returns them, which
# differs between file systems and machines; that order ends up in the
# installer. Each list is sorted here first (folders deepest first, so each is
# empty when it is removed), so the same files give the same installer.
for argument in "$@"; do
    case $argument in
    *.nsi)
        awk '
            function flush() {
                if (kind != "") close(kind == "RMDir" ? "LC_ALL=C sort -r" : "LC_ALL=C sort")
                kind = ""
            }
            /^  (Delete|RMDir) "\$INSTDIR\\/ {
                this = $1
                if (this != kind) flush()
                kind = this
                print | (kind == "RMDir" ? "LC_ALL=C sort -r" : "LC_ALL=C sort")
                next
            }
            { flush(); print }
            END { flush() }' "$argument" >"$argument.sorted" &&
            mv "$argument.sorted" "$argument" || exit 1
        ;;
    esac
done
# One locale whatever the caller's: in the C locale makensis cannot read a
# folder's name that is not ASCII.
LC_ALL=C.UTF-8 exec makensis "$@"
