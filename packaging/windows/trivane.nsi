# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows setup: for the player alone or for everyone on the computer, a Start menu entry,
# an uninstaller in Windows' list of programs, and Trivane under "Öppna med" for the reports
# (text files) without taking .txt over. "/S" installs silently; "/AllUsers" or "/CurrentUser"
# choose without asking.
#   makensis -INPUTCHARSET UTF8 -DVERSION=1.5 -DSTAGE=<folder> -DOUTFILE=<setup.exe> trivane.nsi
# A 64-bit setup for a 64-bit program: Windows sees its real Program Files and registry.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APP "Trivane"
!define EXE "trivane.exe"
!define PROGID "Trivane.Report"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Trivane"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
# A second run or the uninstaller finds the mode and the folder of the first.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

!define MUI_ICON "${STAGE}\..\trivane.ico"
!define MUI_UNICON "${STAGE}\..\trivane.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Swedish"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_SWEDISH} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_SWEDISH} "FileDescription" "Installerar Trivane ${VERSION}"
VIAddVersionKey /LANG=${LANG_SWEDISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SWEDISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SWEDISH} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Trivane"
    SetOutPath "$INSTDIR"
    !include "${STAGE}.install.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    # The program writes its files where it starts: from the Start menu, the Documents folder
    # of whoever starts it.
    StrCpy $OUTDIR "%USERPROFILE%\Documents"
    CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
    SetOutPath "$INSTDIR"

    # "Öppna med" for text files, not their default program.
    WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Trivane-rapport"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${EXE},0"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
    WriteRegStr SHCTX "Software\Classes\.txt\OpenWithProgids" "${PROGID}" ""
    WriteRegStr SHCTX "Software\Classes\Applications\${EXE}" "FriendlyAppName" "${APP}"
    WriteRegStr SHCTX "Software\Classes\Applications\${EXE}\SupportedTypes" ".txt" ""
    WriteRegStr SHCTX "Software\Classes\Applications\${EXE}\shell\open\command" "" \
        '"$INSTDIR\${EXE}" "%1"'

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    !include "${STAGE}.uninstall.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ${If} $MultiUser.InstallMode == "CurrentUser"
        # The setup may have made the player's folder of programs; it goes when left empty.
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}
    Delete "$SMPROGRAMS\${APP}.lnk"
    DeleteRegKey SHCTX "Software\Classes\${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.txt\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.txt\OpenWithProgids"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.txt"
    DeleteRegKey SHCTX "Software\Classes\Applications\${EXE}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
