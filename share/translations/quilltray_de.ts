<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Add Applications</source>
        <translation>Anwendungen hinzufügen</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Anwendung wählen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Type to find an application</source>
        <translation>Tippen, um eine Anwendung zu finden</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Installierte Anwendungen</translation>
    </message>
</context>
<context>
    <name>CTDDocument</name>
    <message>
        <source>%L1 MiB</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>%L1 MiB</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 Byte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2); only the first %3 of its text could be read</source>
        <translation>„%1“ ist beschädigt (%2); nur die ersten %3 des Textes ließen sich lesen</translation>
    </message>
    <message>
        <source>the text of &quot;%1&quot; is larger than %2; only the first %2 were read</source>
        <translation>der Text von „%1“ ist größer als %2; nur die ersten %2 wurden gelesen</translation>
    </message>
    <message>
        <source>cannot decompress &quot;%1&quot;: out of memory</source>
        <translation>„%1“ kann nicht entpackt werden: kein Speicher frei</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>its compressed text ends early</source>
        <translation>sein komprimierter Text endet zu früh</translation>
    </message>
    <message>
        <source>zlib error %1</source>
        <translation>zlib-Fehler %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more lines than its size allows to read (%L2 lines in %L3 bytes); only the first %L4 lines were read</source>
        <translation>„%1“ hat mehr Zeilen, als seine Größe zu lesen erlaubt (%L2 Zeilen in %L3 Byte); nur die ersten %L4 Zeilen wurden gelesen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a CTD document (its name must end in .ctd or .stxt)</source>
        <translation>„%1“ ist kein CTD-Dokument (sein Name muss auf .ctd oder .stxt enden)</translation>
    </message>
    <message>
        <source>cannot find &quot;%1&quot;</source>
        <translation>„%1“ ist nicht zu finden</translation>
    </message>
    <message>
        <source>cannot write a temporary copy of &quot;%1&quot; in %2: %3</source>
        <translation>in %2 kann keine vorläufige Kopie von „%1“ geschrieben werden: %3</translation>
    </message>
</context>
<context>
    <name>CommonFolders</name>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Videos</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>System</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>System</translation>
    </message>
    <message>
        <source>Auto Scan Dir</source>
        <translation>Scan-Ordner</translation>
    </message>
</context>
<context>
    <name>ConfigToolBar</name>
    <message>
        <source>Delete selected items</source>
        <translation>Ausgewählte Einträge löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add to categories</source>
        <translation>Zu den Kategorien hinzufügen</translation>
    </message>
    <message>
        <source>Delete selected from categories</source>
        <translation>Ausgewählte aus den Kategorien löschen</translation>
    </message>
    <message>
        <source>Sort category list (Removes dividers!)</source>
        <translation>Kategorieliste sortieren (entfernt Trennlinien!)</translation>
    </message>
    <message>
        <source>Move selected entry Up</source>
        <translation>Ausgewählten Eintrag nach oben</translation>
    </message>
    <message>
        <source>Move selected entry Down</source>
        <translation>Ausgewählten Eintrag nach unten</translation>
    </message>
    <message>
        <source>Insert divider</source>
        <translation>Trennlinie einfügen</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Add items from file(s)</source>
        <translation>Einträge aus Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Add items from a directory</source>
        <translation>Einträge aus einem Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Insert separator</source>
        <translation>Trennlinie einfügen</translation>
    </message>
    <message>
        <source>Check all items exist on disk</source>
        <translation>Prüfen, ob alle Einträge auf dem Datenträger existieren</translation>
    </message>
    <message>
        <source>Save form</source>
        <translation>Formular speichern</translation>
    </message>
    <message>
        <source>New form</source>
        <translation>Neues Formular</translation>
    </message>
    <message>
        <source>Delete form</source>
        <translation>Formular löschen</translation>
    </message>
    <message>
        <source>Add Button</source>
        <translation>Schaltfläche hinzufügen</translation>
    </message>
    <message>
        <source>Edit Button</source>
        <translation>Schaltfläche bearbeiten</translation>
    </message>
    <message>
        <source>Delete selected buttons</source>
        <translation>Ausgewählte Schaltflächen löschen</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>Cannot import %1: %2; nothing was changed.</source>
        <translation>%1 kann nicht importiert werden: %2; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is %2, which the export reads; nothing was written.</source>
        <translation>Export nach „%1“ nicht möglich: Das ist %2, das der Export liest; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot import %1: %2; not everything could be put back: what it replaced is kept in &quot;%3&quot;.</source>
        <translation>%1 kann nicht importiert werden: %2; nicht alles ließ sich wiederherstellen: Was der Import ersetzt hat, liegt in „%3“.</translation>
    </message>
    <message>
        <source>There is no configuration to export: &quot;%1&quot; does not exist.</source>
        <translation>Es gibt keine Konfiguration zum Exportieren: „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot write the archive &quot;%1&quot;: %2.</source>
        <translation>Das Archiv „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>it is a folder, not a ZIP archive</source>
        <translation>es ist ein Ordner, kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a ZIP archive</source>
        <translation>es ist eine benannte Pipe (FIFO), kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>it is a device, not a ZIP archive</source>
        <translation>es ist ein Gerät, kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>it is a socket, not a ZIP archive</source>
        <translation>es ist ein Socket, kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the configuration itself</source>
        <translation>die Konfiguration selbst</translation>
    </message>
    <message>
        <source>the configuration&apos;s backup</source>
        <translation>die Sicherung der Konfiguration</translation>
    </message>
    <message>
        <source>the configuration&apos;s lock file</source>
        <translation>die Sperrdatei der Konfiguration</translation>
    </message>
    <message>
        <source>the script &quot;%1&quot;</source>
        <translation>das Skript „%1“</translation>
    </message>
    <message>
        <source>cannot look at &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, which its file &quot;%2&quot; would replace</source>
        <translation>„%1“ ist ein Ordner, den seine Datei „%2“ ersetzen würde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1“ ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be written outside &quot;%2&quot;</source>
        <translation>„%1“ würde außerhalb von „%2“ geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where its &quot;%2&quot; needs a folder</source>
        <translation>„%1“ ist eine Datei, wo sein „%2“ einen Ordner braucht</translation>
    </message>
    <message>
        <source>cannot prepare &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>cannot keep a copy of &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>in „%2“ kann keine Kopie von „%1“ behalten werden</translation>
    </message>
    <message>
        <source>cannot install &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht installiert werden: %2</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;: %2</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot find a free name for the folder &quot;%1&quot;</source>
        <translation>für den Ordner „%1“ ist kein freier Name zu finden</translation>
    </message>
    <message>
        <source>the archive library gave no reason</source>
        <translation>die Archivbibliothek nannte keinen Grund</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; points outside the configuration folder</source>
        <translation>der Name „%1“ zeigt aus dem Konfigurationsordner hinaus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link</source>
        <translation>„%1“ ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a name quillTray keeps for itself (a lock, a &quot;.bak&quot; or a staging folder)</source>
        <translation>„%1“ trägt einen Namen, den quillTray für sich behält (eine Sperre, eine „.bak“ oder einen Zwischenordner)</translation>
    </message>
    <message>
        <source>its %1 is larger than %2 MiB</source>
        <translation>seine %1 ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>it holds no %1</source>
        <translation>es enthält keine %1</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot unpack it in &quot;%1&quot;: %2</source>
        <translation>es kann nicht in „%1“ entpackt werden: %2</translation>
    </message>
    <message>
        <source>its %1 holds no settings</source>
        <translation>seine %1 enthält keine Einstellungen</translation>
    </message>
    <message>
        <source>cannot keep a copy of &quot;%1&quot;</source>
        <translation>von „%1“ kann keine Kopie behalten werden</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>unerwartetes Argument „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <source>no key &quot;%1&quot; in section &quot;%2&quot; of %3</source>
        <translation>kein Schlüssel „%1“ im Abschnitt „%2“ von %3</translation>
    </message>
    <message>
        <source>--set needs a non-empty SECTION and KEY</source>
        <translation>--set braucht einen nicht leeren ABSCHNITT und SCHLÜSSEL</translation>
    </message>
    <message>
        <source>--set cannot write this: %1</source>
        <translation>--set kann das nicht schreiben: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no section &quot;%2&quot;</source>
        <translation>„%1“ hat keinen Abschnitt „%2“</translation>
    </message>
    <message>
        <source>not launched (nothing found or it could not be opened): </source>
        <translation>nicht gestartet (nichts gefunden oder nicht zu öffnen): </translation>
    </message>
    <message>
        <source>the files the import replaced are kept in &quot;%1&quot;.</source>
        <translation>die vom Import ersetzten Dateien liegen in „%1“.</translation>
    </message>
    <message>
        <source>cannot find the program %1 beside this program or in ../lib/quilltray/; reinstall quillTray</source>
        <translation>das Programm %1 liegt weder neben diesem Programm noch in ../lib/quilltray/; installieren Sie quillTray neu</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>quillTray is running but did not answer; its menu shows the new configuration once rebuilt (Rebuild Menu)</source>
        <translation>quillTray läuft, hat aber nicht geantwortet; sein Menü zeigt die neue Konfiguration, sobald es neu aufgebaut wird (Menü neu aufbauen)</translation>
    </message>
    <message>
        <source>no update address is set (key UpdateURL of section About in %1)</source>
        <translation>keine Update-Adresse gesetzt (Schlüssel UpdateURL im Abschnitt About in %1)</translation>
    </message>
    <message>
        <source>the update check failed: %1</source>
        <translation>die Update-Prüfung ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>DbusSession</name>
    <message>
        <source>Open the quillTray launcher window</source>
        <translation>Das Starterfenster von quillTray öffnen</translation>
    </message>
</context>
<context>
    <name>DirectoryCommands</name>
    <message>
        <source>DIRECTORY.%1 needs two folders; line %2 names only one.</source>
        <translation>DIRECTORY.%1 braucht zwei Ordner; Zeile %2 nennt nur einen.</translation>
    </message>
</context>
<context>
    <name>Dispatch</name>
    <message>
        <source>Not Found : %1</source>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Could Not Open : %1</source>
        <translation>Konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Opened Document: %1</source>
        <translation>Dokument geöffnet: %1</translation>
    </message>
    <message>
        <source>Ran : %1</source>
        <translation>Gestartet: %1</translation>
    </message>
    <message>
        <source>Parameters: %1</source>
        <translation>Parameter: %1</translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>No answer from %1 within %2 seconds.</source>
        <translation>Keine Antwort von %1 innerhalb von %2 Sekunden.</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>%1 kann nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %L2 bytes, more than the download may hold.</source>
        <translation>%1 ist größer als %L2 Byte, mehr als der Download aufnehmen darf.</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>Cannot open the lock file &quot;%1&quot;: %2</source>
        <translation>Die Sperrdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gesperrt werden: %2.</translation>
    </message>
    <message>
        <source>another process has held it for %1 seconds</source>
        <translation>ein anderer Prozess hält sie seit %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>GlobalHotkey</name>
    <message>
        <source>This desktop lets no program take the key %1 for itself; bind a shortcut to the command &quot;quilltray --launcher&quot; in the desktop&apos;s keyboard settings.</source>
        <translation>Dieser Desktop lässt kein Programm die Taste %1 für sich belegen; legen Sie in den Tastatureinstellungen des Desktops ein Tastenkürzel für den Befehl „quilltray --launcher“ an.</translation>
    </message>
    <message>
        <source>The keyboard has no key for %1; choose another hotkey.</source>
        <translation>Die Tastatur hat keine Taste für %1; wählen Sie ein anderes Tastenkürzel.</translation>
    </message>
    <message>
        <source>Another program already uses the key %1; choose another hotkey.</source>
        <translation>Ein anderes Programm verwendet die Taste %1 bereits; wählen Sie ein anderes Tastenkürzel.</translation>
    </message>
</context>
<context>
    <name>GuiScriptHost</name>
    <message>
        <source>%1 did not run: %2</source>
        <translation>%1 wurde nicht ausgeführt: %2</translation>
    </message>
    <message>
        <source>%1 stopped at line %2: %3</source>
        <translation>%1 hielt in Zeile %2 an: %3</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 von %L2</translation>
    </message>
</context>
<context>
    <name>HotkeyBox</name>
    <message>
        <source>Hotkey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Hotkey for the launcher window</source>
        <translation>Tastenkürzel für das Starterfenster</translation>
    </message>
    <message>
        <source>No hotkey</source>
        <translation>Kein Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keines</translation>
    </message>
    <message>
        <source>About the hotkey</source>
        <translation>Über das Tastenkürzel</translation>
    </message>
    <message>
        <source>Press the keys that open the launcher window from anywhere, for example Meta+Space. The desktop&apos;s own shortcut settings can also run &quot;quilltray --launcher&quot; or &quot;quilltray --menu&quot; (the tray menu).</source>
        <translation>Drücken Sie die Tasten, die das Starterfenster von überall aus öffnen, zum Beispiel Meta+Leertaste. Auch die Tastenkürzel-Einstellungen des Desktops können „quilltray --launcher“ oder „quilltray --menu“ (das Tray-Menü) ausführen.</translation>
    </message>
    <message>
        <source>This desktop does not let quillTray take a key for itself: a hotkey set here works only where the desktop offers global shortcuts to programs (it may ask you to confirm the key). Otherwise add a custom shortcut in the desktop&apos;s keyboard settings with the command &quot;quilltray --launcher&quot; (the launcher window) or &quot;quilltray --menu&quot; (the tray menu).</source>
        <translation>Dieser Desktop lässt quillTray keine Taste für sich belegen: Ein hier gesetztes Tastenkürzel wirkt nur, wo der Desktop Programmen globale Tastenkürzel anbietet (er fragt eventuell nach einer Bestätigung). Legen Sie sonst in den Tastatureinstellungen des Desktops ein eigenes Tastenkürzel mit dem Befehl „quilltray --launcher“ (das Starterfenster) oder „quilltray --menu“ (das Tray-Menü) an.</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder, not a file.</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the key &quot;%1&quot; in section &quot;%2&quot; of &quot;%3&quot;: %4.</source>
        <translation>Der Schlüssel „%1“ im Abschnitt „%2“ von „%3“ kann nicht geschrieben werden: %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid colour (key &quot;%2&quot; in section &quot;%3&quot; of &quot;%4&quot;).</source>
        <translation>„%1“ ist keine gültige Farbe (Schlüssel „%2“ im Abschnitt „%3“ von „%4“).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>a section, key or value cannot hold a line break</source>
        <translation>ein Abschnitt, Schlüssel oder Wert kann keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>a key cannot hold &quot;=&quot;</source>
        <translation>ein Schlüssel kann kein „=“ enthalten</translation>
    </message>
    <message>
        <source>the line &quot;%1=%2&quot; would read back as a section header</source>
        <translation>die Zeile „%1=%2“ würde beim Lesen als Abschnittskopf gelten</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file as it was could not be kept as &quot;%1&quot; first: %2</source>
        <translation>die Datei konnte nicht zuerst in ihrem bisherigen Stand als „%1“ behalten werden: %2</translation>
    </message>
    <message>
        <source>The configuration &quot;%1&quot; had %L2 line(s) before its first section or in a repeated section, which saving drops; the file as it was is kept as &quot;%3&quot;.</source>
        <translation>Die Konfiguration „%1“ hatte %L2 Zeile(n) vor ihrem ersten Abschnitt oder in einem wiederholten Abschnitt, die beim Speichern wegfallen; die Datei in ihrem bisherigen Stand liegt als „%3“ bereit.</translation>
    </message>
</context>
<context>
    <name>InstanceSocket</name>
    <message>
        <source>cannot find the script &quot;%1&quot;; nothing was handed to quillTray</source>
        <translation>das Skript „%1“ ist nicht zu finden; quillTray wurde nichts übergeben</translation>
    </message>
    <message>
        <source>quillTray is running but did not answer; try again, or end it first</source>
        <translation>quillTray läuft, hat aber nicht geantwortet; versuchen Sie es erneut oder beenden Sie es zuerst</translation>
    </message>
</context>
<context>
    <name>ItemView</name>
    <message>
        <source>Not run: the line has fewer than three fields (command|parameters|caption). It is kept as it is until you edit it.</source>
        <translation>Nicht ausgeführt: Die Zeile hat weniger als drei Felder (Befehl|Parameter|Beschriftung). Sie bleibt unverändert, bis Sie sie bearbeiten.</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>LauncherForms</name>
    <message>
        <source>Empty Form!</source>
        <translation>Leeres Formular!</translation>
    </message>
    <message>
        <source>The launcher form &quot;%1&quot; cannot be opened: %2</source>
        <translation>Das Starterformular „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>LauncherTree</name>
    <message>
        <source>Scanned Items</source>
        <translation>Einträge im Scan-Ordner</translation>
    </message>
</context>
<context>
    <name>LazyModule</name>
    <message>
        <source>The module %1 cannot be loaded (%2); reinstall quillTray.</source>
        <translation>Das Modul %1 kann nicht geladen werden (%2); installieren Sie quillTray neu.</translation>
    </message>
</context>
<context>
    <name>LibZip</name>
    <message>
        <source>ZIP archives need %1, which could not be loaded: %2</source>
        <translation>ZIP-Archive brauchen %1, das nicht geladen werden konnte: %2</translation>
    </message>
    <message>
        <source>ZIP archives need %1, which lacks %2; install libzip 1.7 or newer</source>
        <translation>ZIP-Archive brauchen %1, dem %2 fehlt; installieren Sie libzip 1.7 oder neuer</translation>
    </message>
</context>
<context>
    <name>LinuxPlatform</name>
    <message>
        <source>this desktop has no autostart folder</source>
        <translation>diese Arbeitsumgebung hat keinen Autostart-Ordner</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>wrote %1, but cannot remove the old entry %2</source>
        <translation>%1 geschrieben, aber der alte Eintrag %2 kann nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>ModifyConfig</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>QTXLexer</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Sprungmarke</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Sub-command</source>
        <translation>Unterbefehl</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>Variable</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>ScriptLog</name>
    <message>
        <source>Cannot save the log to &quot;%1&quot;: %2</source>
        <translation>Das Protokoll kann nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the log&apos;s temporary file in &quot;%1&quot;: %2</source>
        <translation>Die vorläufige Datei des Protokolls kann nicht in „%1“ angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>ShellActions</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>%1 konnte nicht ausgeführt werden: %2</translation>
    </message>
</context>
<context>
    <name>ShellLink</name>
    <message>
        <source>the location information is cut short</source>
        <translation>die Ortsangabe ist abgeschnitten</translation>
    </message>
    <message>
        <source>the location header is cut short</source>
        <translation>der Kopf der Ortsangabe ist abgeschnitten</translation>
    </message>
    <message>
        <source>the path suffix is damaged</source>
        <translation>das Pfadende ist beschädigt</translation>
    </message>
    <message>
        <source>the local path is damaged</source>
        <translation>der lokale Pfad ist beschädigt</translation>
    </message>
    <message>
        <source>the network location is damaged</source>
        <translation>der Netzwerkort ist beschädigt</translation>
    </message>
    <message>
        <source>a text field is cut short</source>
        <translation>ein Textfeld ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is too short to be a shortcut</source>
        <translation>sie ist zu kurz für eine Verknüpfung</translation>
    </message>
    <message>
        <source>it is not a shortcut</source>
        <translation>sie ist keine Verknüpfung</translation>
    </message>
    <message>
        <source>the header is cut short</source>
        <translation>der Kopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>the item list is cut short</source>
        <translation>die Elementliste ist abgeschnitten</translation>
    </message>
    <message>
        <source>an extra data block is cut short</source>
        <translation>ein Zusatzdatenblock ist abgeschnitten</translation>
    </message>
    <message>
        <source>Cannot read the shortcut &quot;%1&quot;: %2</source>
        <translation>Die Verknüpfung „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is damaged: it is far too large.</source>
        <translation>Die Verknüpfung „%1“ ist beschädigt: sie ist viel zu groß.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is damaged: %2.</source>
        <translation>Die Verknüpfung „%1“ ist beschädigt: %2.</translation>
    </message>
</context>
<context>
    <name>ShellQueries</name>
    <message>
        <source>Floppy Drive</source>
        <translation>Diskettenlaufwerk</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Netzlaufwerk</translation>
    </message>
    <message>
        <source>CD-ROM Drive</source>
        <translation>CD-ROM-Laufwerk</translation>
    </message>
    <message>
        <source>RAM Disk</source>
        <translation>RAM-Disk</translation>
    </message>
</context>
<context>
    <name>StarterMenu</name>
    <message>
        <source>%1 and your folders (%2)</source>
        <translation>%1 und Ihre Ordner (%2)</translation>
    </message>
    <message>
        <source>quillTray has no configuration yet. Start with %1?

Everything in it can be changed in the configuration later. Without it the menu starts empty.</source>
        <translation>quillTray hat noch keine Konfiguration. Mit %1 beginnen?

Alles darin lässt sich später in der Konfiguration ändern. Ohne sie beginnt das Menü leer.</translation>
    </message>
    <message>
        <source>Made %1 in %2. Right-click the tray icon to see it.</source>
        <translation>%1 in %2 angelegt. Klicken Sie mit der rechten Maustaste auf das Tray-Symbol, um es zu sehen.</translation>
    </message>
    <message>
        <source>a menu of the installed applications (%L1, in %L2 category)</source>
        <translation>ein Menü der installierten Anwendungen (%L1, in %L2 Kategorie)</translation>
    </message>
    <message>
        <source>a menu of the installed applications (%L1, in %L2 categories)</source>
        <translation>ein Menü der installierten Anwendungen (%L1, in %L2 Kategorien)</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>TfrmAsk</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TfrmCustLauncher</name>
    <message>
        <source>Caption bar</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Click here and drag to move</source>
        <translation>Hier klicken und ziehen zum Verschieben</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Click to Refresh</source>
        <translation>Klicken zum Aktualisieren</translation>
    </message>
    <message>
        <source>Click to close and free this launcher form</source>
        <translation>Klicken, um dieses Starterformular zu schließen und freizugeben</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Launcher form menu</source>
        <translation>Menü des Starterformulars</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Konfiguration</translation>
    </message>
    <message>
        <source>&amp;Reload Form</source>
        <translation>Formular &amp;neu laden</translation>
    </message>
    <message>
        <source>&amp;Close Form</source>
        <translation>Formular &amp;schließen</translation>
    </message>
</context>
<context>
    <name>TfrmDLGAbout</name>
    <message>
        <source>Press &quot;Check for New Version&quot; to look for a new version of quillTray on the internet. The release notes of the published version will appear here. When a newer version than yours is published, its number turns red and &quot;Go to Download Page&quot; is enabled.</source>
        <translation>Klicken Sie auf „Nach neuer Version suchen“, um im Internet nach einer neuen Version von quillTray zu suchen. Die Versionshinweise der veröffentlichten Version erscheinen hier. Ist eine neuere Version als Ihre veröffentlicht, wird ihre Nummer rot und „Zur Download-Seite“ wird aktiv.</translation>
    </message>
    <message>
        <source>About quillTray</source>
        <translation>Über quillTray</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Application Details</source>
        <translation>Anwendungsdetails</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>With Thanks</source>
        <translation>Mit Dank</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verweise</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Product Version</source>
        <translation>Produktversion</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Current Username</source>
        <translation>Aktueller Benutzername</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>quillTray lives in the system tray of your desktop and keeps your programs, documents, folders and web links one click away.

A right click on its icon opens a popup menu of your categories of launch items and of the files dropped into its scan folder; a left click opens the launcher window, a middle click the configuration dialog. Launcher forms float on the desktop as columns of buttons.

QTX launch scripts start programs, wait for them, copy, move and archive files and folders, and log every step; run lists start items when quillTray starts, when it exits and every hour.</source>
        <translation>quillTray wohnt im Systembereich Ihres Desktops und hält Ihre Programme, Dokumente, Ordner und Weblinks nur einen Klick entfernt.

Ein Rechtsklick auf sein Symbol öffnet ein Menü mit Ihren Kategorien von Starteinträgen und den Dateien, die in seinem Scan-Ordner liegen; ein Linksklick öffnet das Starterfenster, ein Mittelklick den Konfigurationsdialog. Starterformulare schweben als Spalten von Schaltflächen auf dem Desktop.

QTX-Startskripte starten Programme, warten auf sie, kopieren, verschieben und archivieren Dateien und Ordner und protokollieren jeden Schritt; Startlisten starten Einträge, wenn quillTray startet, wenn es endet und jede Stunde.</translation>
    </message>
    <message>
        <source>quillTray - a popup launcher in the tray</source>
        <translation>quillTray – ein Menü-Starter im Systembereich</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Enter your additional subject here</source>
        <translation>Ihr zusätzlicher Betreff</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Send Message using default E-Mail handler</source>
        <translation>Nachricht mit dem Standard-E-Mail-Programm senden</translation>
    </message>
    <message>
        <source>Feedback on quillTray   </source>
        <translation>Rückmeldung zu quillTray   </translation>
    </message>
    <message>
        <source>Subject : </source>
        <translation>Betreff: </translation>
    </message>
    <message>
        <source>Message : </source>
        <translation>Nachricht: </translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Rückmeldung senden</translation>
    </message>
    <message>
        <source>the toolkit every window, the tray icon and the downloads are built with.</source>
        <translation>das Toolkit, mit dem jedes Fenster, das Tray-Symbol und die Downloads gebaut sind.</translation>
    </message>
    <message>
        <source>reads and writes the ZIP archives of launch scripts.</source>
        <translation>liest und schreibt die ZIP-Archive der Startskripte.</translation>
    </message>
    <message>
        <source>the text editor of the script editor, with its colouring and line numbers.</source>
        <translation>der Texteditor des Skripteditors, mit seiner Hervorhebung und den Zeilennummern.</translation>
    </message>
    <message>
        <source>Current Application Version</source>
        <translation>Aktuelle Anwendungsversion</translation>
    </message>
    <message>
        <source>Internet Version</source>
        <translation>Version im Internet</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>Direct Download URL</source>
        <translation>Direkte Download-Adresse</translation>
    </message>
    <message>
        <source>Direct Download Link will appear here, if available.  Click button to launch</source>
        <translation>Hier erscheint der Download-Link</translation>
    </message>
    <message>
        <source>Open the direct download URL</source>
        <translation>Direkte Download-Adresse öffnen</translation>
    </message>
    <message>
        <source>Click to directly launch the direct download URL in your default browser</source>
        <translation>Klicken, um die direkte Download-Adresse im Standardbrowser zu öffnen</translation>
    </message>
    <message>
        <source>Application Website</source>
        <translation>Website der Anwendung</translation>
    </message>
    <message>
        <source>Open the application website</source>
        <translation>Website der Anwendung öffnen</translation>
    </message>
    <message>
        <source>Click to open the application website in your default browser</source>
        <translation>Klicken, um die Website der Anwendung im Standardbrowser zu öffnen</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Update-Status</translation>
    </message>
    <message>
        <source>Check for New Version</source>
        <translation>Nach neuer Version suchen</translation>
    </message>
    <message>
        <source>Go to Download Page  </source>
        <translation>Zur Download-Seite  </translation>
    </message>
    <message>
        <source>Go to Download Page</source>
        <translation>Zur Download-Seite</translation>
    </message>
    <message>
        <source>Current Application Version : </source>
        <translation>Aktuelle Anwendungsversion: </translation>
    </message>
    <message>
        <source>Internet Version : </source>
        <translation>Version im Internet: </translation>
    </message>
    <message>
        <source>Direct Download URL : </source>
        <translation>Direkte Download-Adresse: </translation>
    </message>
    <message>
        <source>Application Website : </source>
        <translation>Website der Anwendung: </translation>
    </message>
    <message>
        <source>Release Notes : </source>
        <translation>Versionshinweise: </translation>
    </message>
    <message>
        <source>quillTray on the web</source>
        <translation>quillTray im Web</translation>
    </message>
    <message>
        <source>News, releases and the help pages of quillTray.</source>
        <translation>Neuigkeiten, Veröffentlichungen und die Hilfeseiten von quillTray.</translation>
    </message>
    <message>
        <source>The system tray on Linux desktops</source>
        <translation>Der Systembereich auf Linux-Desktops</translation>
    </message>
    <message>
        <source>quillTray needs a tray on the panel; this describes how desktops provide one.</source>
        <translation>quillTray braucht einen Systembereich in der Leiste; hier steht, wie Desktops ihn bereitstellen.</translation>
    </message>
    <message>
        <source>No update check: %1</source>
        <translation>Keine Update-Prüfung: %1</translation>
    </message>
    <message>
        <source>No update address is set, so quillTray does not check for updates (key UpdateURL of section [About] in %1).</source>
        <translation>Es ist keine Update-Adresse gesetzt, daher sucht quillTray nicht nach Aktualisierungen (Schlüssel UpdateURL im Abschnitt [About] in %1).</translation>
    </message>
    <message>
        <source>Release notes are shown after an update check, which needs an update address (key UpdateURL of section [About]).</source>
        <translation>Versionshinweise erscheinen nach einer Update-Prüfung, die eine Update-Adresse braucht (Schlüssel UpdateURL im Abschnitt [About]).</translation>
    </message>
    <message>
        <source>Checking for a new version...</source>
        <translation>Suche nach einer neuen Version...</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Die Update-Prüfung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Download-Fehler!</translation>
    </message>
    <message>
        <source>About quillTray %1</source>
        <translation>Über quillTray %1</translation>
    </message>
</context>
<context>
    <name>TfrmDLGAddDir</name>
    <message>
        <source>Add Directory Contents</source>
        <translation>Ordnerinhalt hinzufügen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>i.e. *.txt *.exe *.bat - use space to seperate, leave blank for all files</source>
        <translation>z. B. *.txt *.exe *.bat – durch Leerzeichen getrennt, leer für alle Dateien</translation>
    </message>
    <message>
        <source>Directory : </source>
        <translation>Ordner: </translation>
    </message>
    <message>
        <source>Filter : </source>
        <translation>Filter: </translation>
    </message>
</context>
<context>
    <name>TfrmDLGCTDViewer</name>
    <message>
        <source>CTD Viewer</source>
        <translation>CTD-Anzeige</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Section text</source>
        <translation>Abschnittstext</translation>
    </message>
</context>
<context>
    <name>TfrmDLGConfig</name>
    <message>
        <source>Every item of the list exists on disk.</source>
        <translation>Jeder Eintrag der Liste existiert auf dem Datenträger.</translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  und %n weiterer</numerusform>
            <numerusform>  und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>These items name files or folders that do not exist:

%1

Remove them from the list?</source>
        <translation>Diese Einträge nennen Dateien oder Ordner, die es nicht gibt:

%1

Aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Auto Open Launcher Forms</source>
        <translation>Starterformulare automatisch öffnen</translation>
    </message>
    <message>
        <source>Launcher form to open</source>
        <translation>Zu öffnendes Starterformular</translation>
    </message>
    <message>
        <source>Remove forms that do not exist</source>
        <translation>Nicht vorhandene Formulare entfernen</translation>
    </message>
    <message>
        <source>Launcher forms opened at start-up</source>
        <translation>Beim Start geöffnete Starterformulare</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>Type a category name, then press Enter or an Add button</source>
        <translation>Kategorienamen eingeben, dann Eingabetaste oder eine Hinzufügen-Schaltfläche drücken</translation>
    </message>
    <message>
        <source>Add to categories</source>
        <translation>Zu den Kategorien hinzufügen</translation>
    </message>
    <message>
        <source>Categories Content</source>
        <translation>Inhalt der Kategorien</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Move to category</source>
        <translation>In Kategorie verschieben</translation>
    </message>
    <message>
        <source>Move selected item to category</source>
        <translation>Ausgewählten Eintrag in die Kategorie verschieben</translation>
    </message>
    <message>
        <source>quillTray Configuration</source>
        <translation>quillTray-Konfiguration</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Launcher Categories (Menu and Launcher)</source>
        <translation>Starterkategorien (Menü und Starter)</translation>
    </message>
    <message>
        <source>Edit Category Content</source>
        <translation>Kategorieinhalt bearbeiten</translation>
    </message>
    <message>
        <source>Launcher Forms</source>
        <translation>Starterformulare</translation>
    </message>
    <message>
        <source>Auto Run/Open</source>
        <translation>Automatisch starten/öffnen</translation>
    </message>
    <message>
        <source>Auto Run on Start-Up</source>
        <translation>Beim Start ausführen</translation>
    </message>
    <message>
        <source>Auto Run on Shut-Down</source>
        <translation>Beim Beenden ausführen</translation>
    </message>
    <message>
        <source>Auto Run Hourly</source>
        <translation>Stündlich ausführen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Add File to Categories Content</source>
        <translation>Datei zum Kategorieinhalt hinzufügen</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Launcher form</source>
        <translation>Starterformular</translation>
    </message>
    <message>
        <source>Form pages</source>
        <translation>Formularseiten</translation>
    </message>
    <message>
        <source>Form Content</source>
        <translation>Formularinhalt</translation>
    </message>
    <message>
        <source>Form Settings</source>
        <translation>Formulareinstellungen</translation>
    </message>
    <message>
        <source>Form Style</source>
        <translation>Formularstil</translation>
    </message>
    <message>
        <source>Changes to existing and showing forms will not be reflected until form is closed and re-opened!
Or, experimentally you can click the &quot;Refresh&quot; button to reload the launcher form.  This is an experimental feature!</source>
        <translation>Änderungen an vorhandenen, angezeigten Formularen wirken erst, wenn das Formular geschlossen und wieder geöffnet wird!
Oder Sie klicken versuchsweise auf „Aktualisieren“, um das Starterformular neu zu laden.  Das ist eine experimentelle Funktion!</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Stay On Top Of Other Windows ? </source>
        <translation>Über anderen Fenstern bleiben? </translation>
    </message>
    <message>
        <source>Show in Task Bar?</source>
        <translation>In der Taskleiste zeigen?</translation>
    </message>
    <message>
        <source>Show Menu Button ? </source>
        <translation>Menüknopf zeigen? </translation>
    </message>
    <message>
        <source>Show Close Button ? </source>
        <translation>Schließen-Knopf zeigen? </translation>
    </message>
    <message>
        <source>Show Reload Button ? </source>
        <translation>Neu-laden-Knopf zeigen? </translation>
    </message>
    <message>
        <source>Hide The Caption Bar Entirely ? </source>
        <translation>Titelleiste ganz ausblenden? </translation>
    </message>
    <message>
        <source>Hiding the caption bar means you will not be able to move the launcher form at all!</source>
        <translation>Ohne Titelleiste lässt sich das Starterformular gar nicht mehr verschieben!</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Caption : </source>
        <translation>Beschriftung: </translation>
    </message>
    <message>
        <source>Width : </source>
        <translation>Breite: </translation>
    </message>
    <message>
        <source>Stay On Top : </source>
        <translation>Im Vordergrund: </translation>
    </message>
    <message>
        <source>Taskbar : </source>
        <translation>Taskleiste: </translation>
    </message>
    <message>
        <source>Menu Button : </source>
        <translation>Menüknopf: </translation>
    </message>
    <message>
        <source>Close Button : </source>
        <translation>Schließen-Knopf: </translation>
    </message>
    <message>
        <source>Reload Button : </source>
        <translation>Neu-laden-Knopf: </translation>
    </message>
    <message>
        <source>Caption Bar : </source>
        <translation>Titelleiste: </translation>
    </message>
    <message>
        <source>Show Flat Buttons ? </source>
        <translation>Flache Schaltflächen zeigen? </translation>
    </message>
    <message>
        <source>Button Height</source>
        <translation>Schaltflächenhöhe</translation>
    </message>
    <message>
        <source>Form BG Color</source>
        <translation>Hintergrundfarbe des Formulars</translation>
    </message>
    <message>
        <source>Form FG Color</source>
        <translation>Textfarbe des Formulars</translation>
    </message>
    <message>
        <source>Caption BG Color</source>
        <translation>Hintergrundfarbe der Titelleiste</translation>
    </message>
    <message>
        <source>Caption FG Color</source>
        <translation>Textfarbe der Titelleiste</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Button Style : </source>
        <translation>Schaltflächenstil: </translation>
    </message>
    <message>
        <source>Button Height : </source>
        <translation>Schaltflächenhöhe: </translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Form BG Color : </source>
        <translation>Formularhintergrund: </translation>
    </message>
    <message>
        <source>Form FG Color : </source>
        <translation>Formulartext: </translation>
    </message>
    <message>
        <source>Caption BG Color : </source>
        <translation>Titelleistenhintergrund: </translation>
    </message>
    <message>
        <source>Caption FG Color : </source>
        <translation>Titelleistentext: </translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Font Size : </source>
        <translation>Schriftgröße: </translation>
    </message>
    <message>
        <source>Enter a name for the form:</source>
        <translation>Geben Sie einen Namen für das Formular ein:</translation>
    </message>
    <message>
        <source>That form already exists!</source>
        <translation>Dieses Formular gibt es schon!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 ?</source>
        <translation>Wollen Sie %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Hiding the caption bar makes it so you cannot move the form!</source>
        <translation>Ohne Titelleiste können Sie das Formular nicht verschieben!</translation>
    </message>
    <message>
        <source>Enable Notifications When Launching Items?</source>
        <translation>Benachrichtigungen beim Starten von Einträgen?</translation>
    </message>
    <message>
        <source>Enable Auto Run on Start-Up?</source>
        <translation>Beim Start automatisch ausführen?</translation>
    </message>
    <message>
        <source>Enable Auto Run on Shut-Down?</source>
        <translation>Beim Beenden automatisch ausführen?</translation>
    </message>
    <message>
        <source>Enable Opening of Launcher Forms at Start-Up?</source>
        <translation>Starterformulare beim Start öffnen?</translation>
    </message>
    <message>
        <source>Launch On</source>
        <translation>Starten mit</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Single Click</source>
        <translation>Einfachklick</translation>
    </message>
    <message>
        <source>Show Buttons for Common User Folders?</source>
        <translation>Schaltflächen für häufige Benutzerordner zeigen?</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>Benachrichtigungen: </translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Automatisch ausführen</translation>
    </message>
    <message>
        <source>Enable Start-Up : </source>
        <translation>Beim Start: </translation>
    </message>
    <message>
        <source>Enable Shut-Down : </source>
        <translation>Beim Beenden: </translation>
    </message>
    <message>
        <source>Launcher Forms : </source>
        <translation>Starterformulare: </translation>
    </message>
    <message>
        <source>Launcher Form</source>
        <translation>Starterformular</translation>
    </message>
    <message>
        <source>Launch On : </source>
        <translation>Starten mit: </translation>
    </message>
    <message>
        <source>Common Folders</source>
        <translation>Häufige Ordner</translation>
    </message>
    <message>
        <source>Auto Run - Hourly</source>
        <translation>Automatisch ausführen – stündlich</translation>
    </message>
    <message>
        <source>Items of the category</source>
        <translation>Einträge der Kategorie</translation>
    </message>
    <message>
        <source>Buttons of the form</source>
        <translation>Schaltflächen des Formulars</translation>
    </message>
    <message>
        <source>Items run at start-up</source>
        <translation>Beim Start ausgeführte Einträge</translation>
    </message>
    <message>
        <source>Items run at shut-down</source>
        <translation>Beim Beenden ausgeführte Einträge</translation>
    </message>
    <message>
        <source>Items run every hour</source>
        <translation>Stündlich ausgeführte Einträge</translation>
    </message>
</context>
<context>
    <name>TfrmDLGEntry</name>
    <message>
        <source>Entry Editor</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>Enter or select filename (Use first button on left to select)</source>
        <translation>Dateinamen eingeben oder wählen (mit der ersten Schaltfläche links)</translation>
    </message>
    <message>
        <source>Select Filename</source>
        <translation>Dateinamen wählen</translation>
    </message>
    <message>
        <source>Edit &quot;.QTX&quot; File</source>
        <translation>„.QTX“-Datei bearbeiten</translation>
    </message>
    <message>
        <source>Add Application...</source>
        <translation>Anwendung hinzufügen...</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Auto Form</source>
        <translation>Auto-Formular</translation>
    </message>
    <message>
        <source>No launcher form</source>
        <translation>Kein Starterformular</translation>
    </message>
    <message>
        <source>Caption : </source>
        <translation>Beschriftung: </translation>
    </message>
    <message>
        <source>Command Line : </source>
        <translation>Befehlszeile: </translation>
    </message>
    <message>
        <source>Parameters :  </source>
        <translation>Parameter:  </translation>
    </message>
    <message>
        <source>Auto Form : </source>
        <translation>Auto-Formular: </translation>
    </message>
    <message>
        <source>Select Command Executable</source>
        <translation>Ausführbare Datei wählen</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGHTMLViewer</name>
    <message>
        <source>HTML Viewer</source>
        <translation>HTML-Anzeige</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>TfrmDLGQTXEditor</name>
    <message>
        <source>QTX Editor</source>
        <translation>QTX-Editor</translation>
    </message>
    <message>
        <source>Script text</source>
        <translation>Skripttext</translation>
    </message>
    <message>
        <source>QTX</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>QTX</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Datei(en)</translation>
    </message>
    <message>
        <source>File Name(s)</source>
        <translation>Dateiname(n)</translation>
    </message>
    <message>
        <source>From File...</source>
        <translation>Aus Datei...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>QTX Info</source>
        <translation>QTX-Info</translation>
    </message>
    <message>
        <source>&amp;QTX File Description</source>
        <translation>Beschreibung des &amp;QTX-Formats</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert - Directory</source>
        <translation>Einfügen – Ordner</translation>
    </message>
    <message>
        <source>Insert - File Name(s)</source>
        <translation>Einfügen – Dateiname(n)</translation>
    </message>
    <message>
        <source>Insert - From File</source>
        <translation>Einfügen – Aus Datei</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>This will clear the current editor, are you sure?</source>
        <translation>Damit wird der Editor geleert. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Cannot insert &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht eingefügt werden: %2</translation>
    </message>
    <message>
        <source>quillTray Help</source>
        <translation>quillTray-Hilfe</translation>
    </message>
    <message>
        <source>Help Pages Missing!
</source>
        <translation>Hilfeseiten fehlen!
</translation>
    </message>
    <message>
        <source>QTX File Format</source>
        <translation>QTX-Dateiformat</translation>
    </message>
    <message>
        <source>QTX File Description Missing!</source>
        <translation>Beschreibung des QTX-Formats fehlt!</translation>
    </message>
    <message>
        <source>QTX Editor [%1]</source>
        <translation>QTX-Editor [%1]</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The untitled script has changes that are not saved. Save them first?</source>
        <translation>Das unbenannte Skript hat ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; has changes that are not saved. Save them first?</source>
        <translation>Das Skript „%1“ hat ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>quillTray Files (*.qtx)</source>
        <translation>quillTray-Dateien (*.qtx)</translation>
    </message>
    <message>
        <source>Insert File Name(s)</source>
        <translation>Dateiname(n) einfügen</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Insert from File...</source>
        <translation>Aus Datei einfügen...</translation>
    </message>
    <message>
        <source>Text Files (*.txt *.log *.lst *.qtx)</source>
        <translation>Textdateien (*.txt *.log *.lst *.qtx)</translation>
    </message>
    <message>
        <source>Insert Directory Name</source>
        <translation>Ordnernamen einfügen</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Warning / Message</source>
        <translation>Warnung / Meldung</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Don&apos;t Show Again ? </source>
        <translation>Nicht mehr anzeigen? </translation>
    </message>
</context>
<context>
    <name>TfrmLaunch</name>
    <message>
        <source>quillTray launcher</source>
        <translation>quillTray-Starter</translation>
    </message>
    <message>
        <source>quillTray: Configure</source>
        <translation>quillTray: Konfigurieren</translation>
    </message>
    <message>
        <source>Click to Configure</source>
        <translation>Klicken zum Konfigurieren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Type to find an item</source>
        <translation>Tippen, um einen Eintrag zu finden</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Common folders</source>
        <translation>Häufige Ordner</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Click Folder to open, then click to launch item.</source>
        <translation>Ordner anklicken zum Öffnen, dann Eintrag anklicken zum Starten.</translation>
    </message>
    <message>
        <source>Click Folder to open, then double click to launch item.</source>
        <translation>Ordner anklicken zum Öffnen, dann Eintrag doppelklicken zum Starten.</translation>
    </message>
</context>
<context>
    <name>TfrmLaunchFile</name>
    <message>
        <source>quillTray File</source>
        <translation>quillTray-Datei</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Stopping after the current line…</source>
        <translation>Halte nach der aktuellen Zeile an…</translation>
    </message>
    <message>
        <source>Clear Log?</source>
        <translation>Protokoll leeren?</translation>
    </message>
    <message>
        <source>Log Files (*.log)</source>
        <translation>Protokolldateien (*.log)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The shut-down list runs before the session ends</source>
        <translation>Die Beenden-Liste läuft, bevor die Sitzung endet</translation>
    </message>
    <message>
        <source>quillTray Help</source>
        <translation>quillTray-Hilfe</translation>
    </message>
    <message>
        <source>quillTray is running, but this desktop shows no tray icons. Add a tray to the desktop (on GNOME the extension &quot;AppIndicator and KStatusNotifierItem Support&quot;), or give the command &quot;quilltray --launcher&quot; a keyboard shortcut in the desktop&apos;s settings; starting quillTray again opens the launcher window.</source>
        <translation>quillTray läuft, aber dieser Desktop zeigt keine Tray-Symbole. Fügen Sie dem Desktop einen Systembereich hinzu (unter GNOME die Erweiterung „AppIndicator and KStatusNotifierItem Support“) oder geben Sie dem Befehl „quilltray --launcher“ in den Einstellungen des Desktops ein Tastenkürzel; ein erneuter Start von quillTray öffnet das Starterfenster.</translation>
    </message>
</context>
<context>
    <name>TrayApplication</name>
    <message>
        <source>cannot open the display &quot;%1&quot; (%2); the console modes need none, see --help</source>
        <translation>die Anzeige „%1“ kann nicht geöffnet werden (%2); die Konsolenmodi brauchen keine, siehe --help</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set; the tray needs a desktop session (the console modes need none, see --help)</source>
        <translation>keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt; das Tray braucht eine Desktop-Sitzung (die Konsolenmodi brauchen keine, siehe --help)</translation>
    </message>
    <message>
        <source>no private folder for the single-instance socket (set XDG_RUNTIME_DIR); a second start will run on its own</source>
        <translation>kein privater Ordner für den Socket der Einzelinstanz (XDG_RUNTIME_DIR setzen); ein zweiter Start läuft eigenständig</translation>
    </message>
    <message>
        <source>cannot listen on %1; a second start will run on its own</source>
        <translation>kann nicht auf %1 lauschen; ein zweiter Start läuft eigenständig</translation>
    </message>
</context>
<context>
    <name>TrayLifecycle</name>
    <message>
        <source>Right Click to show menu.
Left Click for launcher.
Middle Click for configuration and options.</source>
        <translation>Rechtsklick zeigt das Menü.
Linksklick öffnet den Starter.
Mittelklick für Konfiguration und Optionen.</translation>
    </message>
    <message>
        <source>Run (%1) Start-Up Launches!</source>
        <translation>%1 Einträge beim Start ausgeführt!</translation>
    </message>
    <message>
        <source>Opened Start-Up Launcher Forms!</source>
        <translation>Starterformulare beim Start geöffnet!</translation>
    </message>
    <message>
        <source>Hourly Run (%1) Launches!</source>
        <translation>%1 stündliche Einträge ausgeführt!</translation>
    </message>
    <message>
        <source>Run (%1) Shut-Down Launches!</source>
        <translation>%1 Einträge beim Beenden ausgeführt!</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Scanned</source>
        <translation>Scan-Ordner</translation>
    </message>
    <message>
        <source>Open Scan Dir...</source>
        <translation>Scan-Ordner öffnen...</translation>
    </message>
    <message>
        <source>Launcher &amp;Forms</source>
        <translation>Starter&amp;formulare</translation>
    </message>
    <message>
        <source>&amp;Rebuild Menu</source>
        <translation>Menü &amp;neu aufbauen</translation>
    </message>
    <message>
        <source>Help &amp;Contents</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About quillTray</source>
        <translation>Ü&amp;ber quillTray</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Konfiguration</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>The menu shows it by its file name.</source>
        <translation>Das Menü zeigt sie unter ihrem Dateinamen.</translation>
    </message>
    <message>
        <source>One more shortcut cannot be read either. The menu shows both by their file names.</source>
        <translation>Eine weitere Verknüpfung kann ebenfalls nicht gelesen werden. Das Menü zeigt beide unter ihren Dateinamen.</translation>
    </message>
    <message>
        <source>%L1 more shortcuts cannot be read either. The menu shows them by their file names.</source>
        <translation>%L1 weitere Verknüpfungen können ebenfalls nicht gelesen werden. Das Menü zeigt sie unter ihren Dateinamen.</translation>
    </message>
</context>
<context>
    <name>TrayMenuFilter</name>
    <message>
        <source>Found entries</source>
        <translation>Gefundene Einträge</translation>
    </message>
    <message>
        <source>Find: %1 (no entry matches)</source>
        <translation>Suche: %1 (kein Eintrag passt)</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Suche: %1</translation>
    </message>
    <message>
        <source>Find in the menu</source>
        <translation>Im Menü suchen</translation>
    </message>
    <message>
        <source>Find: %1 (the first %L2 of %L3)</source>
        <translation>Suche: %1 (die ersten %L2 von %L3)</translation>
    </message>
</context>
<context>
    <name>UpdateDescription</name>
    <message>
        <source>You have the latest version, %1.</source>
        <translation>Sie haben die neueste Version, %1.</translation>
    </message>
    <message>
        <source>Version %1 is published; you have %2.</source>
        <translation>Version %1 ist veröffentlicht; Sie haben %2.</translation>
    </message>
    <message>
        <source>The published version %1 is older than yours, %2; nothing to update.</source>
        <translation>Die veröffentlichte Version %1 ist älter als Ihre, %2; nichts zu aktualisieren.</translation>
    </message>
    <message>
        <source>The update description gives no version (key Version of section [Header]); nothing to update.</source>
        <translation>Die Update-Beschreibung nennt keine Version (Schlüssel Version im Abschnitt [Header]); nichts zu aktualisieren.</translation>
    </message>
    <message>
        <source>The update description gives &quot;%1&quot; as the published version, which is not a version number; nothing to update.</source>
        <translation>Die Update-Beschreibung nennt „%1“ als veröffentlichte Version, was keine Versionsnummer ist; nichts zu aktualisieren.</translation>
    </message>
    <message>
        <source>Cannot keep the update description for reading: %1</source>
        <translation>Die Update-Beschreibung kann nicht zum Lesen aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Cannot read &quot;%1&quot; from %2: %3</source>
        <translation>„%1“ kann nicht aus %2 gelesen werden: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 holds more than the %L3 bytes it declares; it was not kept</source>
        <translation>„%1“ in %2 enthält mehr als die angegebenen %L3 Byte; es wurde nicht behalten</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot;: %2.</source>
        <translation>Das Archiv „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot;: %2</source>
        <translation>Das Archiv „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot extract %1: &quot;%2&quot; declares more data than it can hold; nothing was extracted.</source>
        <translation>%1 kann nicht entpackt werden: „%2“ gibt mehr Daten an, als es enthalten kann; nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>Cannot extract %1: its entries overlap, as in a damaged or hostile archive; nothing was extracted.</source>
        <translation>%1 kann nicht entpackt werden: seine Einträge überlappen sich wie in einem beschädigten oder bösartigen Archiv; nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>Cannot extract %1: it holds %L2 bytes and only %L3 are free in &quot;%4&quot;; nothing was extracted.</source>
        <translation>%1 kann nicht entpackt werden: es enthält %L2 Byte und in „%4“ sind nur %L3 frei; nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>Cannot read the archive &quot;%1&quot;: %2</source>
        <translation>Das Archiv „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>it holds less than the %L1 bytes it declares</source>
        <translation>es enthält weniger als die angegebenen %L1 Byte</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>seine komprimierten Daten sind beschädigt</translation>
    </message>
    <message>
        <source>its data does not match its check sum</source>
        <translation>seine Daten passen nicht zu ihrer Prüfsumme</translation>
    </message>
    <message>
        <source>its data is cut short</source>
        <translation>seine Daten sind abgeschnitten</translation>
    </message>
</context>
</TS>
