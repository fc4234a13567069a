; The Windows installer of QIV calorie counter, built by scripts/package with
; NSIS (makensis -DVERSION=... -DSOURCE=<folder of qiv.exe, README.txt and
; LICENSE.txt> -DICON=<the program's icon> -DSIZE_KB=... -DOUTFILE=...).
;
; The program keeps its data in the folder it is started in, and Program Files
; is not writable for users: the program goes under Program Files, and the
; Start-menu shortcut starts it in a data folder of the installing user,
; %APPDATA%\QIV calorie counter, which the installer creates. The uninstaller
; removes the program, the shortcut and the Add/Remove Programs entry and
; leaves that folder, with the users and their files, alone.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "QIV calorie counter"
!define PUBLISHER "QIV calorie counter developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define DATA_DIR "$APPDATA\${PRODUCT}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT} ${VERSION}"
Icon "${ICON}"
UninstallIcon "${ICON}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "MIT License, ${PUBLISHER}"

LicenseData "${SOURCE}\LICENSE.txt"
Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; A running qiv.exe can be neither replaced nor removed: ask for it to be closed.
!macro REFUSE_WHILE_RUNNING
  FindWindow $0 "${PRODUCT}"
  StrCmp $0 0 +3
    MessageBox MB_OK|MB_ICONEXCLAMATION "${PRODUCT} is running. Close it, then start this again." /SD IDOK
    Abort
!macroend

Function .onInit
  SetRegView 64
  ; The shortcut and the data folder belong to the user who installs.
  SetShellVarContext current
  !insertmacro REFUSE_WHILE_RUNNING
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext current
  !insertmacro REFUSE_WHILE_RUNNING
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File "${SOURCE}\qiv.exe"
  File "${SOURCE}\README.txt"
  File "${SOURCE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut's working folder is the output folder when it is made.
  CreateDirectory "${DATA_DIR}"
  SetOutPath "${DATA_DIR}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\qiv.exe" "" "$INSTDIR\qiv.exe" 0 SW_SHOWNORMAL "" "${PRODUCT}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qiv.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  ; Only what the installer put there: anything else in the folder stays.
  Delete "$INSTDIR\qiv.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; ${DATA_DIR}, the users' data, is left as it is.
SectionEnd
