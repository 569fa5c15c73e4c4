; The Windows installer: Zyklomat for the current user, without administrator rights, in
; %LOCALAPPDATA%\Programs\Zyklomat, with a start menu entry and the file type .egr. The
; uninstaller removes exactly what was installed (the list of files comes from the build).
;   makensis -DVERSION=0.1 -DVERSION4=0.1.0.0 -DQUELLE=<program folder> -DSYMBOL=<.ico>
;            -DDATEILISTE=<list.nsh>
;            -DAUSGABE=<zyklomat-0.1-setup.exe> zyklomat.nsi
; A 64-bit installer for a 64-bit program (and Wine without its 32-bit half runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUKT "Zyklomat"
!define DATEITYP "Zyklomat.Graph"
!define DEINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zyklomat"

Name "${PRODUKT} ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUKT}"
BrandingText "${PRODUKT} ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zyklomat.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${PRODUKT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${PRODUKT} ${VERSION} einrichten"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "Zyklomat"
    SetOutPath "$INSTDIR"
    File /r "${QUELLE}\*.*"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUKT}.lnk" "$INSTDIR\zyklomat.exe"

    ; Graph files open in Zyklomat and show its icon; per user, so no rights are needed.
    WriteRegStr HKCU "Software\Classes\.egr" "" "${DATEITYP}"
    WriteRegStr HKCU "Software\Classes\${DATEITYP}" "" "Zyklomat-Graph"
    WriteRegStr HKCU "Software\Classes\${DATEITYP}\DefaultIcon" "" "$INSTDIR\zyklomat.exe,0"
    WriteRegStr HKCU "Software\Classes\${DATEITYP}\shell\open\command" "" \
        '"$INSTDIR\zyklomat.exe" "%1"'

    ; The entry under Apps in Windows' settings.
    WriteRegStr HKCU "${DEINSTALLATION}" "DisplayName" "${PRODUKT}"
    WriteRegStr HKCU "${DEINSTALLATION}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${DEINSTALLATION}" "Publisher" "${PRODUKT}"
    WriteRegStr HKCU "${DEINSTALLATION}" "DisplayIcon" "$INSTDIR\zyklomat.exe,0"
    WriteRegStr HKCU "${DEINSTALLATION}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${DEINSTALLATION}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKCU "${DEINSTALLATION}" "QuietUninstallString" \
        '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKCU "${DEINSTALLATION}" "NoModify" 1
    WriteRegDWORD HKCU "${DEINSTALLATION}" "NoRepair" 1

    ; Tells Explorer that a file type changed (SHCNE_ASSOCCHANGED).
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUKT}.lnk"
    ; .egr only while it still names Zyklomat: another program may have taken it since.
    ReadRegStr $0 HKCU "Software\Classes\.egr" ""
    StrCmp $0 "${DATEITYP}" 0 +2
        DeleteRegKey HKCU "Software\Classes\.egr"
    DeleteRegKey HKCU "Software\Classes\${DATEITYP}"
    DeleteRegKey HKCU "${DEINSTALLATION}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    ; Only the installed files and then the folders left empty: whatever else the user
    ; put there stays.
    !include "${DATEILISTE}"
    Delete "$INSTDIR\Deinstallieren.exe"
    RMDir "$INSTDIR"
    ; The installer made the folder of per-user programs if it was missing.
    RMDir "$LOCALAPPDATA\Programs"
SectionEnd
