<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Add Applications</source>
        <translation>Ajouter des applications</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Type to find an application</source>
        <translation>Tapez pour trouver une application</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Applications installées</translation>
    </message>
</context>
<context>
    <name>CTDDocument</name>
    <message>
        <source>%L1 MiB</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>%L1 Mio</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 octets</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2); only the first %3 of its text could be read</source>
        <translation>« %1 » est endommagé (%2) ; seuls les premiers %3 de son texte ont pu être lus</translation>
    </message>
    <message>
        <source>the text of &quot;%1&quot; is larger than %2; only the first %2 were read</source>
        <translation>le texte de « %1 » dépasse %2 ; seuls les premiers %2 ont été lus</translation>
    </message>
    <message>
        <source>cannot decompress &quot;%1&quot;: out of memory</source>
        <translation>impossible de décompresser « %1 » : mémoire insuffisante</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>its compressed text ends early</source>
        <translation>son texte compressé s’arrête trop tôt</translation>
    </message>
    <message>
        <source>zlib error %1</source>
        <translation>erreur zlib %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more lines than its size allows to read (%L2 lines in %L3 bytes); only the first %L4 lines were read</source>
        <translation>« %1 » a plus de lignes que sa taille ne permet d’en lire (%L2 lignes pour %L3 octets) ; seules les %L4 premières lignes ont été lues</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a CTD document (its name must end in .ctd or .stxt)</source>
        <translation>« %1 » n’est pas un document CTD (son nom doit se terminer par .ctd ou .stxt)</translation>
    </message>
    <message>
        <source>cannot find &quot;%1&quot;</source>
        <translation>« %1 » est introuvable</translation>
    </message>
    <message>
        <source>cannot write a temporary copy of &quot;%1&quot; in %2: %3</source>
        <translation>impossible d’écrire une copie temporaire de « %1 » dans %2 : %3</translation>
    </message>
</context>
<context>
    <name>CommonFolders</name>
    <message>
        <source>Documents</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Auto Scan Dir</source>
        <translation>Dossier de dépôt</translation>
    </message>
</context>
<context>
    <name>ConfigToolBar</name>
    <message>
        <source>Delete selected items</source>
        <translation>Supprimer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Add to categories</source>
        <translation>Ajouter aux catégories</translation>
    </message>
    <message>
        <source>Delete selected from categories</source>
        <translation>Supprimer la sélection des catégories</translation>
    </message>
    <message>
        <source>Sort category list (Removes dividers!)</source>
        <translation>Trier la liste des catégories (supprime les séparateurs !)</translation>
    </message>
    <message>
        <source>Move selected entry Up</source>
        <translation>Monter l’entrée sélectionnée</translation>
    </message>
    <message>
        <source>Move selected entry Down</source>
        <translation>Descendre l’entrée sélectionnée</translation>
    </message>
    <message>
        <source>Insert divider</source>
        <translation>Insérer un séparateur</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifier l’élément</translation>
    </message>
    <message>
        <source>Add items from file(s)</source>
        <translation>Ajouter des éléments depuis des fichiers</translation>
    </message>
    <message>
        <source>Add items from a directory</source>
        <translation>Ajouter des éléments depuis un dossier</translation>
    </message>
    <message>
        <source>Insert separator</source>
        <translation>Insérer un séparateur</translation>
    </message>
    <message>
        <source>Check all items exist on disk</source>
        <translation>Vérifier que tous les éléments existent sur le disque</translation>
    </message>
    <message>
        <source>Save form</source>
        <translation>Enregistrer le formulaire</translation>
    </message>
    <message>
        <source>New form</source>
        <translation>Nouveau formulaire</translation>
    </message>
    <message>
        <source>Delete form</source>
        <translation>Supprimer le formulaire</translation>
    </message>
    <message>
        <source>Add Button</source>
        <translation>Ajouter un bouton</translation>
    </message>
    <message>
        <source>Edit Button</source>
        <translation>Modifier le bouton</translation>
    </message>
    <message>
        <source>Delete selected buttons</source>
        <translation>Supprimer les boutons sélectionnés</translation>
    </message>
</context>
<context>
    <name>ConfigTransfer</name>
    <message>
        <source>Cannot import %1: %2; nothing was changed.</source>
        <translation>Impossible d’importer %1 : %2 ; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is %2, which the export reads; nothing was written.</source>
        <translation>Impossible d’exporter vers « %1 » : c’est %2, que l’exportation lit ; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot import %1: %2; not everything could be put back: what it replaced is kept in &quot;%3&quot;.</source>
        <translation>Impossible d’importer %1 : %2 ; tout n’a pas pu être rétabli : ce que l’importation a remplacé est conservé dans « %3 ».</translation>
    </message>
    <message>
        <source>There is no configuration to export: &quot;%1&quot; does not exist.</source>
        <translation>Il n’y a aucune configuration à exporter : « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot write the archive &quot;%1&quot;: %2.</source>
        <translation>Impossible d’écrire l’archive « %1 » : %2.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>it is a folder, not a ZIP archive</source>
        <translation>c’est un dossier, pas une archive ZIP</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a ZIP archive</source>
        <translation>c’est un tube nommé (FIFO), pas une archive ZIP</translation>
    </message>
    <message>
        <source>it is a device, not a ZIP archive</source>
        <translation>c’est un périphérique, pas une archive ZIP</translation>
    </message>
    <message>
        <source>it is a socket, not a ZIP archive</source>
        <translation>c’est un socket, pas une archive ZIP</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the configuration itself</source>
        <translation>la configuration elle-même</translation>
    </message>
    <message>
        <source>the configuration&apos;s backup</source>
        <translation>la sauvegarde de la configuration</translation>
    </message>
    <message>
        <source>the configuration&apos;s lock file</source>
        <translation>le fichier de verrou de la configuration</translation>
    </message>
    <message>
        <source>the script &quot;%1&quot;</source>
        <translation>le script « %1 »</translation>
    </message>
    <message>
        <source>cannot look at &quot;%1&quot;: %2</source>
        <translation>impossible d’examiner « %1 » : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, which its file &quot;%2&quot; would replace</source>
        <translation>« %1 » est un dossier, que son fichier « %2 » remplacerait</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>« %1 » n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be written outside &quot;%2&quot;</source>
        <translation>« %1 » serait écrit hors de « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where its &quot;%2&quot; needs a folder</source>
        <translation>« %1 » est un fichier, là où son « %2 » demande un dossier</translation>
    </message>
    <message>
        <source>cannot prepare &quot;%1&quot;: %2</source>
        <translation>impossible de préparer « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot keep a copy of &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>impossible de conserver une copie de « %1 » dans « %2 »</translation>
    </message>
    <message>
        <source>cannot install &quot;%1&quot;: %2</source>
        <translation>impossible d’installer « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;: %2</source>
        <translation>impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot find a free name for the folder &quot;%1&quot;</source>
        <translation>aucun nom libre n’a été trouvé pour le dossier « %1 »</translation>
    </message>
    <message>
        <source>the archive library gave no reason</source>
        <translation>la bibliothèque d’archives n’a donné aucune raison</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; points outside the configuration folder</source>
        <translation>le nom « %1 » pointe hors du dossier de configuration</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link</source>
        <translation>« %1 » est un lien symbolique</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a name quillTray keeps for itself (a lock, a &quot;.bak&quot; or a staging folder)</source>
        <translation>« %1 » porte un nom que quillTray se réserve (un verrou, un « .bak » ou un dossier intermédiaire)</translation>
    </message>
    <message>
        <source>its %1 is larger than %2 MiB</source>
        <translation>son %1 dépasse %2 Mio</translation>
    </message>
    <message>
        <source>it holds no %1</source>
        <translation>il ne contient aucun %1</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>cannot unpack it in &quot;%1&quot;: %2</source>
        <translation>impossible de le décompresser dans « %1 » : %2</translation>
    </message>
    <message>
        <source>its %1 holds no settings</source>
        <translation>son %1 ne contient aucun réglage</translation>
    </message>
    <message>
        <source>cannot keep a copy of &quot;%1&quot;</source>
        <translation>impossible de conserver une copie de « %1 »</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>argument inattendu « %1 » (voir --help)</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>option inconnue %1 (voir --help)</translation>
    </message>
    <message>
        <source>no key &quot;%1&quot; in section &quot;%2&quot; of %3</source>
        <translation>aucune clé « %1 » dans la section « %2 » de %3</translation>
    </message>
    <message>
        <source>--set needs a non-empty SECTION and KEY</source>
        <translation>--set demande une SECTION et une CLÉ non vides</translation>
    </message>
    <message>
        <source>--set cannot write this: %1</source>
        <translation>--set ne peut pas écrire ceci : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no section &quot;%2&quot;</source>
        <translation>« %1 » n’a pas de section « %2 »</translation>
    </message>
    <message>
        <source>not launched (nothing found or it could not be opened): </source>
        <translation>non lancé (introuvable ou impossible à ouvrir) : </translation>
    </message>
    <message>
        <source>the files the import replaced are kept in &quot;%1&quot;.</source>
        <translation>les fichiers remplacés par l’importation sont conservés dans « %1 ».</translation>
    </message>
    <message>
        <source>cannot find the program %1 beside this program or in ../lib/quilltray/; reinstall quillTray</source>
        <translation>le programme %1 est introuvable à côté de ce programme et dans ../lib/quilltray/ ; réinstallez quillTray</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossible de démarrer %1 : %2</translation>
    </message>
    <message>
        <source>quillTray is running but did not answer; its menu shows the new configuration once rebuilt (Rebuild Menu)</source>
        <translation>quillTray est lancé mais n’a pas répondu ; son menu affichera la nouvelle configuration une fois reconstruit (Reconstruire le menu)</translation>
    </message>
    <message>
        <source>no update address is set (key UpdateURL of section About in %1)</source>
        <translation>aucune adresse de mise à jour n’est définie (clé UpdateURL de la section About dans %1)</translation>
    </message>
    <message>
        <source>the update check failed: %1</source>
        <translation>la recherche de mise à jour a échoué : %1</translation>
    </message>
</context>
<context>
    <name>DbusSession</name>
    <message>
        <source>Open the quillTray launcher window</source>
        <translation>Ouvrir la fenêtre de lancement de quillTray</translation>
    </message>
</context>
<context>
    <name>DirectoryCommands</name>
    <message>
        <source>DIRECTORY.%1 needs two folders; line %2 names only one.</source>
        <translation>DIRECTORY.%1 demande deux dossiers ; la ligne %2 n’en nomme qu’un.</translation>
    </message>
</context>
<context>
    <name>Dispatch</name>
    <message>
        <source>Not Found : %1</source>
        <translation>Introuvable : %1</translation>
    </message>
    <message>
        <source>Could Not Open : %1</source>
        <translation>Impossible d’ouvrir : %1</translation>
    </message>
    <message>
        <source>Opened Document: %1</source>
        <translation>Document ouvert : %1</translation>
    </message>
    <message>
        <source>Ran : %1</source>
        <translation>Lancé : %1</translation>
    </message>
    <message>
        <source>Parameters: %1</source>
        <translation>Paramètres : %1</translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>No answer from %1 within %2 seconds.</source>
        <translation>Pas de réponse de %1 en %2 secondes.</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>Impossible de récupérer %1 : %2</translation>
    </message>
    <message>
        <source>%1 is larger than %L2 bytes, more than the download may hold.</source>
        <translation>%1 dépasse %L2 octets, plus que le téléchargement ne peut contenir.</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>Cannot open the lock file &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le fichier de verrou « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>Impossible de verrouiller « %1 » : %2.</translation>
    </message>
    <message>
        <source>another process has held it for %1 seconds</source>
        <translation>un autre processus le tient depuis %1 secondes</translation>
    </message>
</context>
<context>
    <name>GlobalHotkey</name>
    <message>
        <source>This desktop lets no program take the key %1 for itself; bind a shortcut to the command &quot;quilltray --launcher&quot; in the desktop&apos;s keyboard settings.</source>
        <translation>Ce bureau ne laisse aucun programme s’attribuer la touche %1 ; associez un raccourci à la commande « quilltray --launcher » dans les paramètres du clavier du bureau.</translation>
    </message>
    <message>
        <source>The keyboard has no key for %1; choose another hotkey.</source>
        <translation>Le clavier n’a pas de touche pour %1 ; choisissez un autre raccourci.</translation>
    </message>
    <message>
        <source>Another program already uses the key %1; choose another hotkey.</source>
        <translation>Un autre programme utilise déjà la touche %1 ; choisissez un autre raccourci.</translation>
    </message>
</context>
<context>
    <name>GuiScriptHost</name>
    <message>
        <source>%1 did not run: %2</source>
        <translation>%1 n’a pas été exécuté : %2</translation>
    </message>
    <message>
        <source>%1 stopped at line %2: %3</source>
        <translation>%1 s’est arrêté à la ligne %2 : %3</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 sur %L2</translation>
    </message>
</context>
<context>
    <name>HotkeyBox</name>
    <message>
        <source>Hotkey</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Hotkey for the launcher window</source>
        <translation>Raccourci de la fenêtre de lancement</translation>
    </message>
    <message>
        <source>No hotkey</source>
        <translation>Aucun raccourci</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>About the hotkey</source>
        <translation>À propos du raccourci</translation>
    </message>
    <message>
        <source>Press the keys that open the launcher window from anywhere, for example Meta+Space. The desktop&apos;s own shortcut settings can also run &quot;quilltray --launcher&quot; or &quot;quilltray --menu&quot; (the tray menu).</source>
        <translation>Appuyez sur les touches qui ouvrent la fenêtre de lancement de n’importe où, par exemple Méta+Espace. Les paramètres de raccourcis du bureau peuvent aussi lancer « quilltray --launcher » ou « quilltray --menu » (le menu de la zone de notification).</translation>
    </message>
    <message>
        <source>This desktop does not let quillTray take a key for itself: a hotkey set here works only where the desktop offers global shortcuts to programs (it may ask you to confirm the key). Otherwise add a custom shortcut in the desktop&apos;s keyboard settings with the command &quot;quilltray --launcher&quot; (the launcher window) or &quot;quilltray --menu&quot; (the tray menu).</source>
        <translation>Ce bureau ne laisse pas quillTray s’attribuer une touche : un raccourci défini ici ne fonctionne que là où le bureau offre des raccourcis globaux aux programmes (il peut vous demander de confirmer la touche). Sinon, ajoutez un raccourci personnalisé dans les paramètres du clavier du bureau avec la commande « quilltray --launcher » (la fenêtre de lancement) ou « quilltray --menu » (le menu de la zone de notification).</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder, not a file.</source>
        <translation>Impossible de lire « %1 » : c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write the key &quot;%1&quot; in section &quot;%2&quot; of &quot;%3&quot;: %4.</source>
        <translation>Impossible d’écrire la clé « %1 » de la section « %2 » de « %3 » : %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid colour (key &quot;%2&quot; in section &quot;%3&quot; of &quot;%4&quot;).</source>
        <translation>« %1 » n’est pas une couleur valide (clé « %2 » de la section « %3 » de « %4 »).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer « %1 » : %2.</translation>
    </message>
    <message>
        <source>a section, key or value cannot hold a line break</source>
        <translation>une section, une clé ou une valeur ne peut contenir de saut de ligne</translation>
    </message>
    <message>
        <source>a key cannot hold &quot;=&quot;</source>
        <translation>une clé ne peut contenir « = »</translation>
    </message>
    <message>
        <source>the line &quot;%1=%2&quot; would read back as a section header</source>
        <translation>la ligne « %1=%2 » serait relue comme un en-tête de section</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file as it was could not be kept as &quot;%1&quot; first: %2</source>
        <translation>le fichier tel qu’il était n’a pas pu d’abord être conservé sous « %1 » : %2</translation>
    </message>
    <message>
        <source>The configuration &quot;%1&quot; had %L2 line(s) before its first section or in a repeated section, which saving drops; the file as it was is kept as &quot;%3&quot;.</source>
        <translation>La configuration « %1 » avait %L2 ligne(s) avant sa première section ou dans une section répétée, que l’enregistrement supprime ; le fichier tel qu’il était est conservé sous « %3 ».</translation>
    </message>
</context>
<context>
    <name>InstanceSocket</name>
    <message>
        <source>cannot find the script &quot;%1&quot;; nothing was handed to quillTray</source>
        <translation>le script « %1 » est introuvable ; rien n’a été transmis à quillTray</translation>
    </message>
    <message>
        <source>quillTray is running but did not answer; try again, or end it first</source>
        <translation>quillTray est lancé mais n’a pas répondu ; réessayez, ou arrêtez-le d’abord</translation>
    </message>
</context>
<context>
    <name>ItemView</name>
    <message>
        <source>Not run: the line has fewer than three fields (command|parameters|caption). It is kept as it is until you edit it.</source>
        <translation>Non exécutée : la ligne a moins de trois champs (commande|paramètres|libellé). Elle est conservée telle quelle jusqu’à ce que vous la modifiiez.</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>LauncherForms</name>
    <message>
        <source>Empty Form!</source>
        <translation>Formulaire vide !</translation>
    </message>
    <message>
        <source>The launcher form &quot;%1&quot; cannot be opened: %2</source>
        <translation>Le formulaire de lancement « %1 » ne peut pas être ouvert : %2</translation>
    </message>
</context>
<context>
    <name>LauncherTree</name>
    <message>
        <source>Scanned Items</source>
        <translation>Éléments du dossier de dépôt</translation>
    </message>
</context>
<context>
    <name>LazyModule</name>
    <message>
        <source>The module %1 cannot be loaded (%2); reinstall quillTray.</source>
        <translation>Le module %1 ne peut pas être chargé (%2) ; réinstallez quillTray.</translation>
    </message>
</context>
<context>
    <name>LibZip</name>
    <message>
        <source>ZIP archives need %1, which could not be loaded: %2</source>
        <translation>les archives ZIP demandent %1, qui n’a pas pu être chargée : %2</translation>
    </message>
    <message>
        <source>ZIP archives need %1, which lacks %2; install libzip 1.7 or newer</source>
        <translation>les archives ZIP demandent %1, à qui manque %2 ; installez libzip 1.7 ou plus récente</translation>
    </message>
</context>
<context>
    <name>LinuxPlatform</name>
    <message>
        <source>this desktop has no autostart folder</source>
        <translation>ce bureau n’a pas de dossier de démarrage automatique</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>wrote %1, but cannot remove the old entry %2</source>
        <translation>%1 écrit, mais l’ancienne entrée %2 ne peut être supprimée</translation>
    </message>
</context>
<context>
    <name>ModifyConfig</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
</context>
<context>
    <name>QTXLexer</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Sub-command</source>
        <translation>Sous-commande</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>Commande inconnue</translation>
    </message>
    <message>
        <source>Variable</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>ScriptLog</name>
    <message>
        <source>Cannot save the log to &quot;%1&quot;: %2</source>
        <translation>Impossible d’enregistrer le journal dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create the log&apos;s temporary file in &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier temporaire du journal dans « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>ShellActions</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>Échec de l’exécution de %1 : %2</translation>
    </message>
</context>
<context>
    <name>ShellLink</name>
    <message>
        <source>the location information is cut short</source>
        <translation>les informations d’emplacement sont tronquées</translation>
    </message>
    <message>
        <source>the location header is cut short</source>
        <translation>l’en-tête d’emplacement est tronqué</translation>
    </message>
    <message>
        <source>the path suffix is damaged</source>
        <translation>la fin du chemin est endommagée</translation>
    </message>
    <message>
        <source>the local path is damaged</source>
        <translation>le chemin local est endommagé</translation>
    </message>
    <message>
        <source>the network location is damaged</source>
        <translation>l’emplacement réseau est endommagé</translation>
    </message>
    <message>
        <source>a text field is cut short</source>
        <translation>un champ de texte est tronqué</translation>
    </message>
    <message>
        <source>it is too short to be a shortcut</source>
        <translation>il est trop court pour être un raccourci</translation>
    </message>
    <message>
        <source>it is not a shortcut</source>
        <translation>ce n’est pas un raccourci</translation>
    </message>
    <message>
        <source>the header is cut short</source>
        <translation>l’en-tête est tronqué</translation>
    </message>
    <message>
        <source>the item list is cut short</source>
        <translation>la liste d’éléments est tronquée</translation>
    </message>
    <message>
        <source>an extra data block is cut short</source>
        <translation>un bloc de données supplémentaires est tronqué</translation>
    </message>
    <message>
        <source>Cannot read the shortcut &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le raccourci « %1 » : %2</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is damaged: it is far too large.</source>
        <translation>Le raccourci « %1 » est endommagé : il est beaucoup trop grand.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is damaged: %2.</source>
        <translation>Le raccourci « %1 » est endommagé : %2.</translation>
    </message>
</context>
<context>
    <name>ShellQueries</name>
    <message>
        <source>Floppy Drive</source>
        <translation>Lecteur de disquette</translation>
    </message>
    <message>
        <source>Fixed Drive</source>
        <translation>Disque fixe</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Lecteur réseau</translation>
    </message>
    <message>
        <source>CD-ROM Drive</source>
        <translation>Lecteur de CD-ROM</translation>
    </message>
    <message>
        <source>RAM Disk</source>
        <translation>Disque RAM</translation>
    </message>
</context>
<context>
    <name>StarterMenu</name>
    <message>
        <source>%1 and your folders (%2)</source>
        <translation>%1 et vos dossiers (%2)</translation>
    </message>
    <message>
        <source>quillTray has no configuration yet. Start with %1?

Everything in it can be changed in the configuration later. Without it the menu starts empty.</source>
        <translation>quillTray n’a pas encore de configuration. Commencer avec %1 ?

Tout ce qu’il contient pourra être modifié plus tard dans la configuration. Sans cela, le menu commence vide.</translation>
    </message>
    <message>
        <source>Made %1 in %2. Right-click the tray icon to see it.</source>
        <translation>%1 créé dans %2. Cliquez avec le bouton droit sur l’icône de la zone de notification pour le voir.</translation>
    </message>
    <message>
        <source>a menu of the installed applications (%L1, in %L2 category)</source>
        <translation>un menu des applications installées (%L1, dans %L2 catégorie)</translation>
    </message>
    <message>
        <source>a menu of the installed applications (%L1, in %L2 categories)</source>
        <translation>un menu des applications installées (%L1, dans %L2 catégories)</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TfrmAsk</name>
    <message>
        <source>Question</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>TfrmCustLauncher</name>
    <message>
        <source>Caption bar</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Click here and drag to move</source>
        <translation>Cliquez ici et faites glisser pour déplacer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Click to Refresh</source>
        <translation>Cliquer pour actualiser</translation>
    </message>
    <message>
        <source>Click to close and free this launcher form</source>
        <translation>Cliquer pour fermer et libérer ce formulaire de lancement</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Launcher form menu</source>
        <translation>Menu du formulaire de lancement</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Reload Form</source>
        <translation>&amp;Recharger le formulaire</translation>
    </message>
    <message>
        <source>&amp;Close Form</source>
        <translation>&amp;Fermer le formulaire</translation>
    </message>
</context>
<context>
    <name>TfrmDLGAbout</name>
    <message>
        <source>Press &quot;Check for New Version&quot; to look for a new version of quillTray on the internet. The release notes of the published version will appear here. When a newer version than yours is published, its number turns red and &quot;Go to Download Page&quot; is enabled.</source>
        <translation>Cliquez sur « Rechercher une nouvelle version » pour chercher une nouvelle version de quillTray sur Internet. Les notes de version de la version publiée apparaîtront ici. Lorsqu’une version plus récente que la vôtre est publiée, son numéro s’affiche en rouge et « Aller à la page de téléchargement » devient disponible.</translation>
    </message>
    <message>
        <source>About quillTray</source>
        <translation>À propos de quillTray</translation>
    </message>
    <message>
        <source>Pages</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Application Details</source>
        <translation>Détails de l’application</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>With Thanks</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Page</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Page</translation>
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
        <translation>Version du produit</translation>
    </message>
    <message>
        <source>Description</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Current Username</source>
        <translation>Nom d’utilisateur actuel</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nom de l’ordinateur</translation>
    </message>
    <message>
        <source>quillTray lives in the system tray of your desktop and keeps your programs, documents, folders and web links one click away.

A right click on its icon opens a popup menu of your categories of launch items and of the files dropped into its scan folder; a left click opens the launcher window, a middle click the configuration dialog. Launcher forms float on the desktop as columns of buttons.

QTX launch scripts start programs, wait for them, copy, move and archive files and folders, and log every step; run lists start items when quillTray starts, when it exits and every hour.</source>
        <translation>quillTray se loge dans la zone de notification de votre bureau et garde vos programmes, documents, dossiers et liens web à un clic.

Un clic droit sur son icône ouvre un menu de vos catégories d’éléments à lancer et des fichiers déposés dans son dossier de dépôt ; un clic gauche ouvre la fenêtre de lancement, un clic du milieu la boîte de configuration. Les formulaires de lancement flottent sur le bureau en colonnes de boutons.

Les scripts de lancement QTX démarrent des programmes, les attendent, copient, déplacent et archivent fichiers et dossiers, et journalisent chaque étape ; les listes de lancement démarrent des éléments quand quillTray démarre, quand il se termine et toutes les heures.</translation>
    </message>
    <message>
        <source>quillTray - a popup launcher in the tray</source>
        <translation>quillTray – un lanceur en menu dans la zone de notification</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Enter your additional subject here</source>
        <translation>Votre objet complémentaire</translation>
    </message>
    <message>
        <source>Message</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Send Message using default E-Mail handler</source>
        <translation>Envoyer le message avec le logiciel de courriel par défaut</translation>
    </message>
    <message>
        <source>Feedback on quillTray   </source>
        <translation>Commentaires sur quillTray   </translation>
    </message>
    <message>
        <source>Subject : </source>
        <translation>Objet : </translation>
    </message>
    <message>
        <source>Message : </source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Message : </translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>the toolkit every window, the tray icon and the downloads are built with.</source>
        <translation>la boîte à outils avec laquelle chaque fenêtre, l’icône de notification et les téléchargements sont construits.</translation>
    </message>
    <message>
        <source>reads and writes the ZIP archives of launch scripts.</source>
        <translation>lit et écrit les archives ZIP des scripts de lancement.</translation>
    </message>
    <message>
        <source>the text editor of the script editor, with its colouring and line numbers.</source>
        <translation>l’éditeur de texte de l’éditeur de scripts, avec sa coloration et ses numéros de ligne.</translation>
    </message>
    <message>
        <source>Current Application Version</source>
        <translation>Version actuelle de l’application</translation>
    </message>
    <message>
        <source>Internet Version</source>
        <translation>Version sur Internet</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non vérifiée</translation>
    </message>
    <message>
        <source>Direct Download URL</source>
        <translation>Adresse de téléchargement direct</translation>
    </message>
    <message>
        <source>Direct Download Link will appear here, if available.  Click button to launch</source>
        <translation>Le lien direct apparaîtra ici</translation>
    </message>
    <message>
        <source>Open the direct download URL</source>
        <translation>Ouvrir l’adresse de téléchargement direct</translation>
    </message>
    <message>
        <source>Click to directly launch the direct download URL in your default browser</source>
        <translation>Cliquer pour ouvrir l’adresse de téléchargement direct dans votre navigateur par défaut</translation>
    </message>
    <message>
        <source>Application Website</source>
        <translation>Site web de l’application</translation>
    </message>
    <message>
        <source>Open the application website</source>
        <translation>Ouvrir le site web de l’application</translation>
    </message>
    <message>
        <source>Click to open the application website in your default browser</source>
        <translation>Cliquer pour ouvrir le site web de l’application dans votre navigateur par défaut</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>État de la mise à jour</translation>
    </message>
    <message>
        <source>Check for New Version</source>
        <translation>Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>Go to Download Page  </source>
        <translation>Aller à la page de téléchargement  </translation>
    </message>
    <message>
        <source>Go to Download Page</source>
        <translation>Aller à la page de téléchargement</translation>
    </message>
    <message>
        <source>Current Application Version : </source>
        <translation>Version actuelle de l’application : </translation>
    </message>
    <message>
        <source>Internet Version : </source>
        <translation>Version sur Internet : </translation>
    </message>
    <message>
        <source>Direct Download URL : </source>
        <translation>Adresse de téléchargement direct : </translation>
    </message>
    <message>
        <source>Application Website : </source>
        <translation>Site web de l’application : </translation>
    </message>
    <message>
        <source>Release Notes : </source>
        <translation>Notes de version : </translation>
    </message>
    <message>
        <source>quillTray on the web</source>
        <translation>quillTray sur le web</translation>
    </message>
    <message>
        <source>News, releases and the help pages of quillTray.</source>
        <translation>Nouvelles, versions et pages d’aide de quillTray.</translation>
    </message>
    <message>
        <source>The system tray on Linux desktops</source>
        <translation>La zone de notification des bureaux Linux</translation>
    </message>
    <message>
        <source>quillTray needs a tray on the panel; this describes how desktops provide one.</source>
        <translation>quillTray a besoin d’une zone de notification dans le tableau de bord ; ce document décrit comment les bureaux la fournissent.</translation>
    </message>
    <message>
        <source>No update check: %1</source>
        <translation>Pas de recherche de mise à jour : %1</translation>
    </message>
    <message>
        <source>No update address is set, so quillTray does not check for updates (key UpdateURL of section [About] in %1).</source>
        <translation>Aucune adresse de mise à jour n’est définie : quillTray ne recherche donc pas de mises à jour (clé UpdateURL de la section [About] dans %1).</translation>
    </message>
    <message>
        <source>Release notes are shown after an update check, which needs an update address (key UpdateURL of section [About]).</source>
        <translation>Les notes de version s’affichent après une recherche de mise à jour, qui demande une adresse de mise à jour (clé UpdateURL de la section [About]).</translation>
    </message>
    <message>
        <source>Checking for a new version...</source>
        <translation>Recherche d’une nouvelle version...</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>La recherche de mise à jour a échoué.</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Erreur de téléchargement !</translation>
    </message>
    <message>
        <source>About quillTray %1</source>
        <translation>À propos de quillTray %1</translation>
    </message>
</context>
<context>
    <name>TfrmDLGAddDir</name>
    <message>
        <source>Add Directory Contents</source>
        <translation>Ajouter le contenu d’un dossier</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>i.e. *.txt *.exe *.bat - use space to seperate, leave blank for all files</source>
        <translation>p. ex. *.txt *.exe *.bat – séparés par des espaces, vide pour tous les fichiers</translation>
    </message>
    <message>
        <source>Directory : </source>
        <translation>Dossier : </translation>
    </message>
    <message>
        <source>Filter : </source>
        <translation>Filtre : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGCTDViewer</name>
    <message>
        <source>CTD Viewer</source>
        <translation>Visionneuse CTD</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sections</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Section text</source>
        <translation>Texte de la section</translation>
    </message>
</context>
<context>
    <name>TfrmDLGConfig</name>
    <message>
        <source>Every item of the list exists on disk.</source>
        <translation>Chaque élément de la liste existe sur le disque.</translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <translation>
            <numerusform>  et %n autre</numerusform>
            <numerusform>  et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>These items name files or folders that do not exist:

%1

Remove them from the list?</source>
        <translation>Ces éléments désignent des fichiers ou dossiers qui n’existent pas :

%1

Les retirer de la liste ?</translation>
    </message>
    <message>
        <source>Auto Open Launcher Forms</source>
        <translation>Ouverture automatique des formulaires</translation>
    </message>
    <message>
        <source>Launcher form to open</source>
        <translation>Formulaire de lancement à ouvrir</translation>
    </message>
    <message>
        <source>Remove forms that do not exist</source>
        <translation>Retirer les formulaires inexistants</translation>
    </message>
    <message>
        <source>Launcher forms opened at start-up</source>
        <translation>Formulaires de lancement ouverts au démarrage</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Nom de la catégorie</translation>
    </message>
    <message>
        <source>Type a category name, then press Enter or an Add button</source>
        <translation>Tapez un nom de catégorie, puis Entrée ou un bouton Ajouter</translation>
    </message>
    <message>
        <source>Add to categories</source>
        <translation>Ajouter aux catégories</translation>
    </message>
    <message>
        <source>Categories Content</source>
        <translation>Contenu des catégories</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Move to category</source>
        <translation>Déplacer vers la catégorie</translation>
    </message>
    <message>
        <source>Move selected item to category</source>
        <translation>Déplacer l’élément sélectionné vers la catégorie</translation>
    </message>
    <message>
        <source>quillTray Configuration</source>
        <translation>Configuration de quillTray</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pages</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Launcher Categories (Menu and Launcher)</source>
        <translation>Catégories (menu et lanceur)</translation>
    </message>
    <message>
        <source>Edit Category Content</source>
        <translation>Modifier le contenu d’une catégorie</translation>
    </message>
    <message>
        <source>Launcher Forms</source>
        <translation>Formulaires de lancement</translation>
    </message>
    <message>
        <source>Auto Run/Open</source>
        <translation>Lancement/ouverture auto</translation>
    </message>
    <message>
        <source>Auto Run on Start-Up</source>
        <translation>Lancement au démarrage</translation>
    </message>
    <message>
        <source>Auto Run on Shut-Down</source>
        <translation>Lancement à la fermeture</translation>
    </message>
    <message>
        <source>Auto Run Hourly</source>
        <translation>Lancement toutes les heures</translation>
    </message>
    <message>
        <source>Options</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Add File to Categories Content</source>
        <translation>Ajouter un fichier au contenu de la catégorie</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Launcher form</source>
        <translation>Formulaire de lancement</translation>
    </message>
    <message>
        <source>Form pages</source>
        <translation>Pages du formulaire</translation>
    </message>
    <message>
        <source>Form Content</source>
        <translation>Contenu du formulaire</translation>
    </message>
    <message>
        <source>Form Settings</source>
        <translation>Réglages du formulaire</translation>
    </message>
    <message>
        <source>Form Style</source>
        <translation>Style du formulaire</translation>
    </message>
    <message>
        <source>Changes to existing and showing forms will not be reflected until form is closed and re-opened!
Or, experimentally you can click the &quot;Refresh&quot; button to reload the launcher form.  This is an experimental feature!</source>
        <translation>Les modifications d’un formulaire affiché ne prennent effet qu’à sa réouverture !
Ou, à titre expérimental, cliquez sur « Actualiser » pour recharger le formulaire de lancement.  Cette fonction est expérimentale !</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Stay On Top Of Other Windows ? </source>
        <translation>Rester au-dessus des autres fenêtres ? </translation>
    </message>
    <message>
        <source>Show in Task Bar?</source>
        <translation>Afficher dans la barre des tâches ?</translation>
    </message>
    <message>
        <source>Show Menu Button ? </source>
        <translation>Afficher le bouton de menu ? </translation>
    </message>
    <message>
        <source>Show Close Button ? </source>
        <translation>Afficher le bouton de fermeture ? </translation>
    </message>
    <message>
        <source>Show Reload Button ? </source>
        <translation>Afficher le bouton de rechargement ? </translation>
    </message>
    <message>
        <source>Hide The Caption Bar Entirely ? </source>
        <translation>Masquer entièrement la barre de titre ? </translation>
    </message>
    <message>
        <source>Hiding the caption bar means you will not be able to move the launcher form at all!</source>
        <translation>Sans barre de titre, le formulaire de lancement ne peut plus du tout être déplacé !</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Caption : </source>
        <translation>Libellé : </translation>
    </message>
    <message>
        <source>Width : </source>
        <translation>Largeur : </translation>
    </message>
    <message>
        <source>Stay On Top : </source>
        <translation>Au premier plan : </translation>
    </message>
    <message>
        <source>Taskbar : </source>
        <translation>Barre des tâches : </translation>
    </message>
    <message>
        <source>Menu Button : </source>
        <translation>Bouton de menu : </translation>
    </message>
    <message>
        <source>Close Button : </source>
        <translation>Bouton de fermeture : </translation>
    </message>
    <message>
        <source>Reload Button : </source>
        <translation>Bouton de rechargement : </translation>
    </message>
    <message>
        <source>Caption Bar : </source>
        <translation>Barre de titre : </translation>
    </message>
    <message>
        <source>Show Flat Buttons ? </source>
        <translation>Afficher des boutons plats ? </translation>
    </message>
    <message>
        <source>Button Height</source>
        <translation>Hauteur des boutons</translation>
    </message>
    <message>
        <source>Form BG Color</source>
        <translation>Couleur de fond du formulaire</translation>
    </message>
    <message>
        <source>Form FG Color</source>
        <translation>Couleur du texte du formulaire</translation>
    </message>
    <message>
        <source>Caption BG Color</source>
        <translation>Couleur de fond de la barre de titre</translation>
    </message>
    <message>
        <source>Caption FG Color</source>
        <translation>Couleur du texte de la barre de titre</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Button Style : </source>
        <translation>Style des boutons : </translation>
    </message>
    <message>
        <source>Button Height : </source>
        <translation>Hauteur des boutons : </translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Form BG Color : </source>
        <translation>Fond du formulaire : </translation>
    </message>
    <message>
        <source>Form FG Color : </source>
        <translation>Texte du formulaire : </translation>
    </message>
    <message>
        <source>Caption BG Color : </source>
        <translation>Fond de la barre de titre : </translation>
    </message>
    <message>
        <source>Caption FG Color : </source>
        <translation>Texte de la barre de titre : </translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Font Size : </source>
        <translation>Taille de police : </translation>
    </message>
    <message>
        <source>Enter a name for the form:</source>
        <translation>Saisissez un nom pour le formulaire :</translation>
    </message>
    <message>
        <source>That form already exists!</source>
        <translation>Ce formulaire existe déjà !</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 ?</source>
        <translation>Voulez-vous vraiment supprimer %1 ?</translation>
    </message>
    <message>
        <source>Hiding the caption bar makes it so you cannot move the form!</source>
        <translation>Sans barre de titre, vous ne pouvez plus déplacer le formulaire !</translation>
    </message>
    <message>
        <source>Enable Notifications When Launching Items?</source>
        <translation>Notifier lors du lancement d’éléments ?</translation>
    </message>
    <message>
        <source>Enable Auto Run on Start-Up?</source>
        <translation>Lancer automatiquement au démarrage ?</translation>
    </message>
    <message>
        <source>Enable Auto Run on Shut-Down?</source>
        <translation>Lancer automatiquement à la fermeture ?</translation>
    </message>
    <message>
        <source>Enable Opening of Launcher Forms at Start-Up?</source>
        <translation>Ouvrir les formulaires de lancement au démarrage ?</translation>
    </message>
    <message>
        <source>Launch On</source>
        <translation>Lancer par</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Single Click</source>
        <translation>Simple clic</translation>
    </message>
    <message>
        <source>Show Buttons for Common User Folders?</source>
        <translation>Afficher les boutons des dossiers courants ?</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>Notifications : </translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Lancement automatique</translation>
    </message>
    <message>
        <source>Enable Start-Up : </source>
        <translation>Au démarrage : </translation>
    </message>
    <message>
        <source>Enable Shut-Down : </source>
        <translation>À la fermeture : </translation>
    </message>
    <message>
        <source>Launcher Forms : </source>
        <translation>Formulaires de lancement : </translation>
    </message>
    <message>
        <source>Launcher Form</source>
        <translation>Formulaire de lancement</translation>
    </message>
    <message>
        <source>Launch On : </source>
        <translation>Lancer par : </translation>
    </message>
    <message>
        <source>Common Folders</source>
        <translation>Dossiers courants</translation>
    </message>
    <message>
        <source>Auto Run - Hourly</source>
        <translation>Lancement automatique – toutes les heures</translation>
    </message>
    <message>
        <source>Items of the category</source>
        <translation>Éléments de la catégorie</translation>
    </message>
    <message>
        <source>Buttons of the form</source>
        <translation>Boutons du formulaire</translation>
    </message>
    <message>
        <source>Items run at start-up</source>
        <translation>Éléments lancés au démarrage</translation>
    </message>
    <message>
        <source>Items run at shut-down</source>
        <translation>Éléments lancés à l’arrêt</translation>
    </message>
    <message>
        <source>Items run every hour</source>
        <translation>Éléments lancés toutes les heures</translation>
    </message>
</context>
<context>
    <name>TfrmDLGEntry</name>
    <message>
        <source>Entry Editor</source>
        <translation>Éditeur d’élément</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <source>Enter or select filename (Use first button on left to select)</source>
        <translation>Saisissez ou choisissez un fichier (premier bouton à gauche)</translation>
    </message>
    <message>
        <source>Select Filename</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Edit &quot;.QTX&quot; File</source>
        <translation>Modifier le fichier « .QTX »</translation>
    </message>
    <message>
        <source>Add Application...</source>
        <translation>Ajouter une application...</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Auto Form</source>
        <translation>Formulaire auto</translation>
    </message>
    <message>
        <source>No launcher form</source>
        <translation>Aucun formulaire de lancement</translation>
    </message>
    <message>
        <source>Caption : </source>
        <translation>Libellé : </translation>
    </message>
    <message>
        <source>Command Line : </source>
        <translation>Ligne de commande : </translation>
    </message>
    <message>
        <source>Parameters :  </source>
        <translation>Paramètres :  </translation>
    </message>
    <message>
        <source>Auto Form : </source>
        <translation>Formulaire auto : </translation>
    </message>
    <message>
        <source>Select Command Executable</source>
        <translation>Choisir l’exécutable</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGHTMLViewer</name>
    <message>
        <source>HTML Viewer</source>
        <translation>Visionneuse HTML</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
</context>
<context>
    <name>TfrmDLGQTXEditor</name>
    <message>
        <source>QTX Editor</source>
        <translation>Éditeur QTX</translation>
    </message>
    <message>
        <source>Script text</source>
        <translation>Texte du script</translation>
    </message>
    <message>
        <source>QTX</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>QTX</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation>Nom de dossier</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Fichier(s)</translation>
    </message>
    <message>
        <source>File Name(s)</source>
        <translation>Nom(s) de fichier</translation>
    </message>
    <message>
        <source>From File...</source>
        <translation>Depuis un fichier...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>QTX Info</source>
        <translation>Infos QTX</translation>
    </message>
    <message>
        <source>&amp;QTX File Description</source>
        <translation>Description du format &amp;QTX</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Insert - Directory</source>
        <translation>Insérer – Dossier</translation>
    </message>
    <message>
        <source>Insert - File Name(s)</source>
        <translation>Insérer – Nom(s) de fichier</translation>
    </message>
    <message>
        <source>Insert - From File</source>
        <translation>Insérer – Depuis un fichier</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Impossible d’enregistrer « %1 » : %2</translation>
    </message>
    <message>
        <source>This will clear the current editor, are you sure?</source>
        <translation>Cela va vider l’éditeur. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Cannot insert &quot;%1&quot;: %2</source>
        <translation>Impossible d’insérer « %1 » : %2</translation>
    </message>
    <message>
        <source>quillTray Help</source>
        <translation>Aide de quillTray</translation>
    </message>
    <message>
        <source>Help Pages Missing!
</source>
        <translation>Pages d’aide manquantes !
</translation>
    </message>
    <message>
        <source>QTX File Format</source>
        <translation>Format de fichier QTX</translation>
    </message>
    <message>
        <source>QTX File Description Missing!</source>
        <translation>Description du format QTX manquante !</translation>
    </message>
    <message>
        <source>QTX Editor [%1]</source>
        <translation>Éditeur QTX [%1]</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The untitled script has changes that are not saved. Save them first?</source>
        <translation>Le script sans titre contient des modifications non enregistrées. Les enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; has changes that are not saved. Save them first?</source>
        <translation>Le script « %1 » contient des modifications non enregistrées. Les enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>quillTray Files (*.qtx)</source>
        <translation>Fichiers quillTray (*.qtx)</translation>
    </message>
    <message>
        <source>Insert File Name(s)</source>
        <translation>Insérer des noms de fichier</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Insert from File...</source>
        <translation>Insérer depuis un fichier...</translation>
    </message>
    <message>
        <source>Text Files (*.txt *.log *.lst *.qtx)</source>
        <translation>Fichiers texte (*.txt *.log *.lst *.qtx)</translation>
    </message>
    <message>
        <source>Insert Directory Name</source>
        <translation>Insérer un nom de dossier</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Warning / Message</source>
        <translation>Avertissement / message</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Don&apos;t Show Again ? </source>
        <translation>Ne plus afficher ? </translation>
    </message>
</context>
<context>
    <name>TfrmLaunch</name>
    <message>
        <source>quillTray launcher</source>
        <translation>Lanceur quillTray</translation>
    </message>
    <message>
        <source>quillTray: Configure</source>
        <translation>quillTray : configurer</translation>
    </message>
    <message>
        <source>Click to Configure</source>
        <translation>Cliquer pour configurer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Type to find an item</source>
        <translation>Tapez pour trouver un élément</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Common folders</source>
        <translation>Dossiers courants</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Click Folder to open, then click to launch item.</source>
        <translation>Cliquez sur un dossier pour l’ouvrir, puis sur un élément pour le lancer.</translation>
    </message>
    <message>
        <source>Click Folder to open, then double click to launch item.</source>
        <translation>Cliquez sur un dossier pour l’ouvrir, puis double-cliquez sur un élément pour le lancer.</translation>
    </message>
</context>
<context>
    <name>TfrmLaunchFile</name>
    <message>
        <source>quillTray File</source>
        <translation>Fichier quillTray</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Stopping after the current line…</source>
        <translation>Arrêt après la ligne en cours…</translation>
    </message>
    <message>
        <source>Clear Log?</source>
        <translation>Vider le journal ?</translation>
    </message>
    <message>
        <source>Log Files (*.log)</source>
        <translation>Fichiers journaux (*.log)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The shut-down list runs before the session ends</source>
        <translation>La liste de fermeture s’exécute avant la fin de la session</translation>
    </message>
    <message>
        <source>quillTray Help</source>
        <translation>Aide de quillTray</translation>
    </message>
    <message>
        <source>quillTray is running, but this desktop shows no tray icons. Add a tray to the desktop (on GNOME the extension &quot;AppIndicator and KStatusNotifierItem Support&quot;), or give the command &quot;quilltray --launcher&quot; a keyboard shortcut in the desktop&apos;s settings; starting quillTray again opens the launcher window.</source>
        <translation>quillTray est lancé, mais ce bureau n’affiche aucune icône de notification. Ajoutez une zone de notification au bureau (sous GNOME, l’extension « AppIndicator and KStatusNotifierItem Support »), ou associez un raccourci clavier à la commande « quilltray --launcher » dans les paramètres du bureau ; relancer quillTray ouvre la fenêtre de lancement.</translation>
    </message>
</context>
<context>
    <name>TrayApplication</name>
    <message>
        <source>cannot open the display &quot;%1&quot; (%2); the console modes need none, see --help</source>
        <translation>impossible d’ouvrir l’affichage « %1 » (%2) ; les modes console n’en ont pas besoin, voir --help</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set; the tray needs a desktop session (the console modes need none, see --help)</source>
        <translation>pas d’affichage : ni DISPLAY ni WAYLAND_DISPLAY n’est défini ; la zone de notification demande une session de bureau (les modes console n’en ont pas besoin, voir --help)</translation>
    </message>
    <message>
        <source>no private folder for the single-instance socket (set XDG_RUNTIME_DIR); a second start will run on its own</source>
        <translation>aucun dossier privé pour la socket d’instance unique (définissez XDG_RUNTIME_DIR) ; un second démarrage tournera séparément</translation>
    </message>
    <message>
        <source>cannot listen on %1; a second start will run on its own</source>
        <translation>impossible d’écouter sur %1 ; un second démarrage tournera séparément</translation>
    </message>
</context>
<context>
    <name>TrayLifecycle</name>
    <message>
        <source>Right Click to show menu.
Left Click for launcher.
Middle Click for configuration and options.</source>
        <translation>Clic droit : afficher le menu.
Clic gauche : lanceur.
Clic du milieu : configuration et options.</translation>
    </message>
    <message>
        <source>Run (%1) Start-Up Launches!</source>
        <translation>%1 lancements au démarrage effectués !</translation>
    </message>
    <message>
        <source>Opened Start-Up Launcher Forms!</source>
        <translation>Formulaires de lancement du démarrage ouverts !</translation>
    </message>
    <message>
        <source>Hourly Run (%1) Launches!</source>
        <translation>%1 lancements horaires effectués !</translation>
    </message>
    <message>
        <source>Run (%1) Shut-Down Launches!</source>
        <translation>%1 lancements de fermeture effectués !</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Scanned</source>
        <translation>Dossier de dépôt</translation>
    </message>
    <message>
        <source>Open Scan Dir...</source>
        <translation>Ouvrir le dossier de dépôt...</translation>
    </message>
    <message>
        <source>Launcher &amp;Forms</source>
        <translation>&amp;Formulaires de lancement</translation>
    </message>
    <message>
        <source>&amp;Rebuild Menu</source>
        <translation>&amp;Reconstruire le menu</translation>
    </message>
    <message>
        <source>Help &amp;Contents</source>
        <translation>Sommaire de l’&amp;aide</translation>
    </message>
    <message>
        <source>&amp;About quillTray</source>
        <translation>À &amp;propos de quillTray</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translatorcomment>intended: same as the source</translatorcomment>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The menu shows it by its file name.</source>
        <translation>Le menu l’affiche sous son nom de fichier.</translation>
    </message>
    <message>
        <source>One more shortcut cannot be read either. The menu shows both by their file names.</source>
        <translation>Un autre raccourci ne peut pas non plus être lu. Le menu les affiche tous deux sous leur nom de fichier.</translation>
    </message>
    <message>
        <source>%L1 more shortcuts cannot be read either. The menu shows them by their file names.</source>
        <translation>%L1 autres raccourcis ne peuvent pas non plus être lus. Le menu les affiche sous leur nom de fichier.</translation>
    </message>
</context>
<context>
    <name>TrayMenuFilter</name>
    <message>
        <source>Found entries</source>
        <translation>Entrées trouvées</translation>
    </message>
    <message>
        <source>Find: %1 (no entry matches)</source>
        <translation>Recherche : %1 (aucune entrée ne correspond)</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Recherche : %1</translation>
    </message>
    <message>
        <source>Find in the menu</source>
        <translation>Rechercher dans le menu</translation>
    </message>
    <message>
        <source>Find: %1 (the first %L2 of %L3)</source>
        <translation>Recherche : %1 (les %L2 premières sur %L3)</translation>
    </message>
</context>
<context>
    <name>UpdateDescription</name>
    <message>
        <source>You have the latest version, %1.</source>
        <translation>Vous avez la dernière version, %1.</translation>
    </message>
    <message>
        <source>Version %1 is published; you have %2.</source>
        <translation>La version %1 est publiée ; vous avez la %2.</translation>
    </message>
    <message>
        <source>The published version %1 is older than yours, %2; nothing to update.</source>
        <translation>La version publiée %1 est plus ancienne que la vôtre, %2 ; rien à mettre à jour.</translation>
    </message>
    <message>
        <source>The update description gives no version (key Version of section [Header]); nothing to update.</source>
        <translation>La description de mise à jour ne donne aucune version (clé Version de la section [Header]) ; rien à mettre à jour.</translation>
    </message>
    <message>
        <source>The update description gives &quot;%1&quot; as the published version, which is not a version number; nothing to update.</source>
        <translation>La description de mise à jour donne « %1 » comme version publiée, ce qui n’est pas un numéro de version ; rien à mettre à jour.</translation>
    </message>
    <message>
        <source>Cannot keep the update description for reading: %1</source>
        <translation>Impossible de conserver la description de mise à jour pour la lire : %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Cannot read &quot;%1&quot; from %2: %3</source>
        <translation>Impossible de lire « %1 » dans %2 : %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 holds more than the %L3 bytes it declares; it was not kept</source>
        <translation>« %1 » dans %2 contient plus que les %L3 octets annoncés ; il n’a pas été conservé</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot;: %2.</source>
        <translation>Impossible d’ouvrir l’archive « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir l’archive « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot extract %1: &quot;%2&quot; declares more data than it can hold; nothing was extracted.</source>
        <translation>Impossible d’extraire %1 : « %2 » annonce plus de données qu’il ne peut en contenir ; rien n’a été extrait.</translation>
    </message>
    <message>
        <source>Cannot extract %1: its entries overlap, as in a damaged or hostile archive; nothing was extracted.</source>
        <translation>Impossible d’extraire %1 : ses entrées se chevauchent, comme dans une archive endommagée ou malveillante ; rien n’a été extrait.</translation>
    </message>
    <message>
        <source>Cannot extract %1: it holds %L2 bytes and only %L3 are free in &quot;%4&quot;; nothing was extracted.</source>
        <translation>Impossible d’extraire %1 : elle contient %L2 octets et seuls %L3 sont libres dans « %4 » ; rien n’a été extrait.</translation>
    </message>
    <message>
        <source>Cannot read the archive &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l’archive « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>it holds less than the %L1 bytes it declares</source>
        <translation>il contient moins que les %L1 octets annoncés</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>ses données compressées sont endommagées</translation>
    </message>
    <message>
        <source>its data does not match its check sum</source>
        <translation>ses données ne correspondent pas à leur somme de contrôle</translation>
    </message>
    <message>
        <source>its data is cut short</source>
        <translation>ses données sont tronquées</translation>
    </message>
</context>
</TS>
