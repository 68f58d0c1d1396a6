<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ActionInstaller</name>
    <message>
        <source>no home folder (HOME is not an absolute path) to install actions in</source>
        <translation>aucun dossier personnel (HOME n’est pas un chemin absolu) où installer des actions</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot make the folder of %1</source>
        <translation>impossible de créer le dossier de %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>no file manager found on PATH: name those to write for with --for (%1)</source>
        <translation>aucun gestionnaire de fichiers trouvé dans PATH : nommez ceux à servir avec --for (%1)</translation>
    </message>
    <message>
        <source>cannot find the template &apos;%1&apos;</source>
        <translation>impossible de trouver le modèle « %1 »</translation>
    </message>
    <message>
        <source>%1 is too large to be a template</source>
        <translation>%1 est trop grand pour être un modèle</translation>
    </message>
    <message>
        <source>%1 holds another template of that name: --force replaces it, --link leaves the template where it is</source>
        <translation>%1 contient un autre modèle de ce nom : --force le remplace, --link laisse le modèle où il est</translation>
    </message>
    <message>
        <source>%1 is there already: --force replaces it</source>
        <translation>%1 existe déjà : --force le remplace</translation>
    </message>
    <message>
        <source>an action named &apos;%1&apos; is installed already (%2): --force replaces it</source>
        <translation>une action nommée « %1 » est déjà installée (%2) : --force la remplace</translation>
    </message>
    <message>
        <source>no action named &apos;%1&apos; was installed (--list-actions lists them)</source>
        <translation>aucune action nommée « %1 » n’a été installée (--list-actions les liste)</translation>
    </message>
</context>
<context>
    <name>ActionText</name>
    <message>
        <source>Nemo offers an action by a file&apos;s extension only, not for &apos;%1&apos;: give patterns such as *.jpg, or leave Nemo out with --for</source>
        <translation>Nemo ne propose une action que selon l’extension d’un fichier, pas pour « %1 » : donnez des motifs comme *.jpg, ou laissez Nemo de côté avec --for</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name an action</source>
        <translation>« %1 » ne peut pas nommer une action</translation>
    </message>
    <message>
        <source>an action&apos;s name holds no &apos;/&apos; and no control character: &apos;%1&apos;</source>
        <translation>le nom d’une action ne contient ni « / » ni caractère de contrôle : « %1 »</translation>
    </message>
    <message>
        <source>a template whose path holds &apos;%&apos; or a control character cannot go into an action (file managers expand them): &apos;%1&apos;; rename it or let it be copied</source>
        <translation>un modèle dont le chemin contient « % » ou un caractère de contrôle ne peut pas entrer dans une action (les gestionnaires de fichiers les remplacent) : « %1 » ; renommez-le ou laissez-le copier</translation>
    </message>
</context>
<context>
    <name>ExecLimits</name>
    <message>
        <source>an argument takes %1 bytes, more than the system allows for one (%2)</source>
        <translation>un argument occupe %1 octets, plus que ce que le système autorise pour un seul (%2)</translation>
    </message>
    <message>
        <source>the command line takes %1 bytes, more than the system allows (%2)</source>
        <translation>la ligne de commande occupe %1 octets, plus que ce que le système autorise (%2)</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>exited with status %1</source>
        <translation>terminé avec le code %1</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>tué par le signal %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>the command line names no program</source>
        <translation>la ligne de commande ne nomme aucun programme</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>Impossible d’exécuter « %1 » : %2</translation>
    </message>
    <message>
        <source>it is no program, and a document or URL is opened without arguments; the command line gives it some</source>
        <translation>ce n’est pas un programme, et un document ou une URL s’ouvre sans arguments ; la ligne de commande lui en donne</translation>
    </message>
    <message>
        <source>not found in PATH; ./%1 is the program of that name in the current folder</source>
        <translation>introuvable dans PATH ; ./%1 est le programme de ce nom dans le dossier courant</translation>
    </message>
    <message>
        <source>not found in PATH</source>
        <translation>introuvable dans PATH</translation>
    </message>
    <message>
        <source>it is not executable (chmod +x %1)</source>
        <translation>il n’est pas exécutable (chmod +x %1)</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>la ligne de commande contient un octet NUL</translation>
    </message>
    <message>
        <source>it is a folder, not a program</source>
        <translation>c’est un dossier, pas un programme</translation>
    </message>
    <message>
        <source>it is not a program, and no application to open it could be started</source>
        <translation>ce n’est pas un programme, et aucune application pour l’ouvrir n’a pu être lancée</translation>
    </message>
</context>
<context>
    <name>MissingTemplate</name>
    <message>
        <source>cmdform needs a template file, and none was given.

Open a template (a .cmdform file) with cmdform: double-click it in the file manager, or choose cmdform under &quot;Open With&quot;. In a terminal:

    cmdform TEMPLATE-FILE [ARGUMENT]...</source>
        <translation>cmdform a besoin d’un fichier modèle, et aucun n’a été donné.

Ouvrez un modèle (un fichier .cmdform) avec cmdform : double-cliquez dessus dans le gestionnaire de fichiers, ou choisissez cmdform dans « Ouvrir avec ». Dans un terminal :

    cmdform FICHIER-MODÈLE [ARGUMENT]...</translation>
    </message>
    <message>
        <source>no template file given</source>
        <translation>aucun fichier modèle donné</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--forget needs the template file whose values are to be forgotten</source>
        <translation>--forget a besoin du fichier modèle dont les valeurs doivent être oubliées</translation>
    </message>
    <message>
        <source>--forget-all takes no template file</source>
        <translation>--forget-all ne prend aucun fichier modèle</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>--show-output and --print cannot be used together</source>
        <translation>--show-output et --print ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>--show-errors and --print cannot be used together</source>
        <translation>--show-errors et --print ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
Try &apos;cmdform --help&apos; for more information.
</source>
        <translation>Usage : cmdform [OPTION]... FICHIER-MODÈLE [ARGUMENT]...
Essayez « cmdform --help » pour plus d’informations.
</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
  or:  cmdform --check TEMPLATE-FILE... [-- ARGUMENT...]
Shows a dialog built from the first line of TEMPLATE-FILE and, on OK, runs the
command line made of the template&apos;s text and the values entered.
</source>
        <translation>Usage : cmdform [OPTION]... FICHIER-MODÈLE [ARGUMENT]...
  ou :  cmdform --check FICHIER-MODÈLE... [-- ARGUMENT...]
Affiche une boîte de dialogue construite à partir de la première ligne de
FICHIER-MODÈLE et, sur OK, exécute la ligne de commande formée du texte du
modèle et des valeurs saisies.
</translation>
    </message>
    <message>
        <source>Template language:
  Text outside &lt;...&gt; is literal command text; &lt;&lt;&gt; stands for &lt; and &lt;&gt;&gt; for &gt;.
  &lt;KIND|CAPTION|...&gt; defines an input; &quot;@&quot; before the kind gives it the focus.
    &lt;It|Caption&gt;  &lt;It|-&gt;                 caption line, separator line
    &lt;Is|Name|initial text&gt;               text field
    &lt;Ip|File|initial path&gt;               path field with file-system completion
    &lt;Ic|Browser|firefox|chromium&gt;        editable combo box
    &lt;Im|Mode|Fast|-f|Slow|-s&gt;            pick-only list: shown text, value, ...
    &lt;Ix|Verbose|-v|-q&gt;                   check box: checked, unchecked value
    &lt;Ir|Level|Low|1|High|2&gt;              radio buttons: text, value, ...
    &lt;2&gt;                                  the value of the second definition again
  %1%, %2%, ... are the arguments; %1*% is every argument from the first on,
  each quoted; %1:dir%, %1:name%, %1:stem%, %1:ext% are the parts of %1% as a
  file name (a.tar.gz: a.tar and .gz), %1:path% is %1% as an absolute path
  (the current folder in front); %CMDFORM_TEMPLATE% and %CMDFORM_DIR%
  are the template&apos;s path and folder; any %NAME% of the environment is
  replaced by its value. In a path field, ~/ is the home folder.
</source>
        <translation>Langage des modèles :
  Le texte hors de &lt;...&gt; est du texte de commande littéral ; &lt;&lt;&gt; vaut &lt; et &lt;&gt;&gt;
  vaut &gt;. &lt;TYPE|LIBELLÉ|...&gt; définit une saisie ; « @ » devant le type lui
  donne le focus.
    &lt;It|Libellé&gt;  &lt;It|-&gt;                 ligne de libellé, ligne de séparation
    &lt;Is|Nom|texte initial&gt;               champ de texte
    &lt;Ip|Fichier|chemin initial&gt;          champ de chemin avec complétion
    &lt;Ic|Navigateur|firefox|chromium&gt;     liste modifiable
    &lt;Im|Mode|Rapide|-f|Lent|-s&gt;          liste à choix : texte affiché,
                                         valeur, ...
    &lt;Ix|Détaillé|-v|-q&gt;                  case à cocher : valeur cochée, non
                                         cochée
    &lt;Ir|Niveau|Bas|1|Haut|2&gt;             boutons radio : texte, valeur, ...
    &lt;2&gt;                                  à nouveau la valeur de la deuxième
                                         définition
  %1%, %2%, ... sont les arguments ; %1*% est chaque argument à partir du
  premier, chacun entre guillemets ; %1:dir%, %1:name%, %1:stem%, %1:ext% sont
  les parties de %1% comme nom de fichier (a.tar.gz : a.tar et .gz), %1:path%
  est %1% en chemin absolu (précédé du dossier courant) ; %CMDFORM_TEMPLATE% et
  %CMDFORM_DIR% sont le chemin et le dossier du modèle ; tout autre %NOM% de
  l&apos;environnement est remplacé par sa valeur. Dans un champ de chemin, ~/ est
  le dossier personnel.
</translation>
    </message>
    <message>
        <source>Settings, in $XDG_CONFIG_HOME/cmdform/cmdform.conf (~/.config/cmdform/cmdform.conf):
  remember=true  as --remember, for every template
  history=0      keep the values but no lists (history=N: lists of N values;
                 10 by default, at most 50)
  output=errors  what OK does without -e, -o or --no-output: never (start the
                 command on its own; the default), errors (as -e), always
                 (as -o)
  notify-after=N a command run with -e or -o that took N seconds or more and
                 ends while no window of cmdform is active is announced in a
                 desktop notification (10 by default; 0: never)
Kept values are in $XDG_STATE_HOME/cmdform (~/.local/state/cmdform).
</source>
        <translation>Réglages, dans $XDG_CONFIG_HOME/cmdform/cmdform.conf (~/.config/cmdform/cmdform.conf) :
  remember=true  comme --remember, pour tous les modèles
  history=0      garder les valeurs mais sans listes (history=N : listes de N
                 valeurs ; 10 par défaut, 50 au plus)
  output=errors  ce que fait OK sans -e, -o ni --no-output : never (lancer la
                 commande seule ; par défaut), errors (comme -e), always
                 (comme -o)
  notify-after=N une commande lancée avec -e ou -o qui a duré N secondes ou
                 plus et se termine alors qu&apos;aucune fenêtre de cmdform n&apos;est
                 active est annoncée par une notification du bureau (10 par
                 défaut ; 0 : jamais)
Les valeurs gardées sont dans $XDG_STATE_HOME/cmdform (~/.local/state/cmdform).
</translation>
    </message>
    <message>
        <source>Keys: Enter = OK; Shift+OK runs and keeps the dialog open; Alt+OK shows the
command line; Escape = Cancel; F4 in a path field (or its &quot;...&quot; button) opens
the file chooser; Shift+F4 picks a folder instead of a file, or the other way.
</source>
        <translation>Touches : Entrée = OK ; Maj+OK exécute et garde la boîte de dialogue ouverte ;
Alt+OK montre la ligne de commande ; Échap = Annuler ; F4 dans un champ de
chemin (ou son bouton « ... ») ouvre le sélecteur de fichiers ; Maj+F4 choisit
un dossier au lieu d&apos;un fichier, ou l&apos;inverse.
</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once (0: one per processor), not &apos;%1&apos;</source>
        <translation>--jobs attend le nombre d’exécutions simultanées (0 : une par processeur), pas « %1 »</translation>
    </message>
    <message>
        <source>--jobs %1 is more than %2: %2 runs go at once</source>
        <translation>--jobs %1 dépasse %2 : %2 exécutions se font à la fois</translation>
    </message>
    <message>
        <source>--jobs works with --each only</source>
        <translation>--jobs ne fonctionne qu’avec --each</translation>
    </message>
    <message>
        <source>--check --each needs the parameters after &quot;--&quot;, one run each</source>
        <translation>--check --each attend les paramètres après « -- », une exécution par paramètre</translation>
    </message>
    <message>
        <source>--each needs at least one file after the template, one run each</source>
        <translation>--each attend au moins un fichier après le modèle, une exécution par fichier</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once</source>
        <translation>--jobs attend le nombre d’exécutions simultanées</translation>
    </message>
    <message>
        <source>Options (only before TEMPLATE-FILE; everything after it is an argument):
  -e, --show-errors  on OK, run the command without a window, keeping what it
                     writes; only if it fails, show that and its status in a
                     window; cmdform exits with the status of a failed run
  -o, --show-output  on OK, run the command and show its output, errors and
                     exit status in a window; cmdform exits with its status
      --no-output    on OK, start the command on its own, nothing kept (the
                     default unless the settings say output=); the last of
                     -e, -o and --no-output counts
  -p, --print        on OK, print the command line instead of running it
      --print=shell  the same, each argument quoted for a POSIX shell, to paste
                     into one or to run with sh -c
      --check        load each TEMPLATE-FILE without showing it, with the
                     ARGUMENTs after &quot;--&quot; as its parameters; print the command
                     line OK would run with the initial values (one line per
                     template; with --print=shell quoted for a shell), report
                     what keeps it from opening or OK from working, and warn
                     where it looks mistyped, each with FILE:1:COLUMN
      --each         on OK, run the command once for each ARGUMENT, with that
                     argument alone as %1% (and %1:dir%, ...): a value the
                     template gave follows each argument, a value typed holds
                     for every run; the runs show in a batch window, which
                     closes itself when every run succeeded (but with -o);
                     with --print and --check, one command line per run
      --jobs N       with --each, run N commands at once (1 by default; 0: one
                     per processor; at most 128), started in ARGUMENT order
      --remember     keep the values of each OK and show them when the template
                     is opened again; text, path and combo fields list the
                     values used last (Down opens the list)
      --forget       forget the values kept for TEMPLATE-FILE (one or more)
                     and exit
      --forget-all   forget the values kept for every template and exit
      --from-desktop the desktop opened TEMPLATE-FILE (its double-click gives
                     this): unless the template is trusted, the dialog shows
                     its line and the first OK asks before running anything.
                     Trusted are executable templates (chmod +x) and those in
                     ~/.local/share/cmdform/templates/, ~/.config/cmdform/ or
                     the system&apos;s cmdform folders ($XDG_DATA_DIRS/cmdform/)
  -h, --help         show this help and exit
  -V, --version      show the version and exit
      --             end of options
</source>
        <translation>Options (seulement avant FICHIER-MODÈLE ; tout ce qui suit est un argument) :
  -e, --show-errors  sur OK, exécuter la commande sans fenêtre en gardant ce
                     qu&apos;elle écrit ; seulement si elle échoue, le montrer avec
                     son code dans une fenêtre ; cmdform se termine avec le
                     code d&apos;une exécution en échec
  -o, --show-output  sur OK, exécuter la commande et montrer sa sortie, ses
                     erreurs et son code de sortie dans une fenêtre ; cmdform
                     se termine avec ce code
      --no-output    sur OK, lancer la commande seule, sans rien garder (par
                     défaut, sauf si les réglages disent output=) ; de -e, -o
                     et --no-output, la dernière compte
  -p, --print        sur OK, afficher la ligne de commande au lieu de
                     l&apos;exécuter
      --print=shell  de même, chaque argument protégé pour un shell POSIX, à
                     coller dans un shell ou à exécuter avec sh -c
      --check        charger chaque FICHIER-MODÈLE sans l&apos;afficher, avec les
                     ARGUMENTs après « -- » comme paramètres ; afficher la ligne
                     de commande que OK exécuterait avec les valeurs initiales
                     (une ligne par modèle ; avec --print=shell, protégée pour
                     un shell), signaler ce qui empêche de l&apos;ouvrir ou OK de
                     fonctionner, et avertir là où il semble mal saisi, chaque
                     fois avec FICHIER:1:COLONNE
      --each         avec OK, exécuter la commande une fois pour chaque
                     ARGUMENT, avec cet argument seul comme %1% (et %1:dir%,
                     ...) : une valeur donnée par le modèle suit chaque
                     argument, une valeur saisie vaut pour toutes les
                     exécutions ; elles s&apos;affichent dans une fenêtre de lot,
                     qui se ferme seule si toutes ont réussi (sauf avec -o) ;
                     avec --print et --check, une ligne de commande par
                     exécution
      --jobs N       avec --each, exécuter N commandes à la fois (1 par
                     défaut ; 0 : une par processeur ; 128 au plus), lancées
                     dans l&apos;ordre des ARGUMENTs
      --remember     garder les valeurs de chaque OK et les montrer à la
                     prochaine ouverture du modèle ; les champs texte, chemin
                     et liste modifiable proposent les dernières valeurs
                     utilisées (Bas ouvre la liste)
      --forget       oublier les valeurs gardées pour FICHIER-MODÈLE (un ou
                     plusieurs) et quitter
      --forget-all   oublier les valeurs gardées pour tous les modèles et
                     quitter
      --from-desktop le bureau a ouvert FICHIER-MODÈLE (son double-clic donne
                     cette option) : sauf si le modèle est de confiance, la
                     boîte de dialogue montre sa ligne et le premier OK
                     demande avant d&apos;exécuter quoi que ce soit. Sont de
                     confiance les modèles exécutables (chmod +x) et ceux
                     dans ~/.local/share/cmdform/templates/,
                     ~/.config/cmdform/ ou les dossiers cmdform du système
                     ($XDG_DATA_DIRS/cmdform/)
  -h, --help         afficher cette aide et quitter
  -V, --version      afficher la version et quitter
      --             fin des options
</translation>
    </message>
    <message>
        <source>Exit status:
  0  the command was started, or the dialog was closed (with --print: OK)
  1  an error kept the dialog from opening (with --print: also Cancel;
     with --check: a file has an error; warnings alone leave 0)
  2  the command line was wrong
  N  with --show-output: the status of the last command run (128 + signal
     number when a signal ended it); 0 when none ran; with --show-errors:
     the status of the last run that failed, 0 when none failed
  143, 129  with -e or -o, cmdform was sent SIGTERM or SIGHUP: it ended and
     left the commands still running to run on
  With --each: 0 when every run succeeded, 123 when any failed (as xargs
  says it), 130 when the user stopped the runs
</source>
        <translation>Code de sortie :
  0  la commande a été lancée, ou la boîte de dialogue fermée (avec --print :
     OK)
  1  une erreur a empêché d&apos;ouvrir la boîte de dialogue (avec --print : aussi
     Annuler ; avec --check : un fichier a une erreur ; des avertissements
     seuls laissent 0)
  2  la ligne de commande était incorrecte
  N  avec --show-output : le code de la dernière commande exécutée (128 +
     numéro du signal si un signal l&apos;a terminée) ; 0 si aucune n&apos;a tourné ;
     avec --show-errors : le code de la dernière exécution en échec, 0 si
     aucune n&apos;a échoué
  143, 129  avec -e ou -o, cmdform a reçu SIGTERM ou SIGHUP : il s&apos;est terminé
     et a laissé tourner les commandes encore en cours
  Avec --each : 0 si toutes les exécutions ont réussi, 123 si l&apos;une a
  échoué (comme le dit xargs), 130 si l&apos;utilisateur les a arrêtées
</translation>
    </message>
    <message>
        <source>--for knows no file manager &apos;%1&apos; (it knows %2)</source>
        <translation>--for ne connaît aucun gestionnaire de fichiers « %1 » (il connaît %2)</translation>
    </message>
    <message>
        <source>--for needs the file managers, separated by commas</source>
        <translation>--for a besoin des gestionnaires de fichiers, séparés par des virgules</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 a besoin d’une valeur</translation>
    </message>
    <message>
        <source>%1 works with --install-action only</source>
        <translation>%1 ne fonctionne qu’avec --install-action</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>Options for file managers:
      --install-action TEMPLATE-FILE
                     make the template an entry of the file managers&apos; context
                     menus for this user, which opens its dialog with the
                     selected files as arguments (absolute paths); every file
                     written is listed. The entry passes on the options
                     -e, -o, --no-output, --each, --jobs and --remember given
                     with it. The template is copied into
                     ~/.local/share/cmdform/templates/ unless it is in a
                     folder of templates already
      --name TEXT    the entry&apos;s text (the template&apos;s file name without its
                     extension by default)
      --for MANAGERS the file managers to write for, separated by commas:
                     nautilus, nemo, caja, thunar, dolphin, pcmanfm-qt (those
                     found on PATH by default)
      --files PATTERNS
                     offer the entry on files whose names match, as in
                     &apos;*.jpg,*.png&apos; (Thunar, Caja, PCManFM-Qt; Nemo takes *.EXT)
      --mime TYPES   offer the entry on files of these types, as in
                     image/*,text/plain (Nemo, Caja, PCManFM-Qt, Dolphin;
                     Thunar by its kinds of file)
      --folders      offer the entry on folders too
      --force        replace an entry of the same name, or a file in its place
      --link         leave the template where it is instead of copying it
      --list-actions list the entries installed: name, file manager, file
      --uninstall-action NAME
                     remove what --install-action wrote for NAME, nothing else
      --list         list the templates found by name: a TEMPLATE-FILE without
                     a &quot;/&quot; that is no file here is looked up in
                     $XDG_DATA_HOME/cmdform/templates/, then in
                     $XDG_DATA_DIRS/cmdform/templates/ (grep: grep.cmdform)
</source>
        <translation>Options pour les gestionnaires de fichiers :
      --install-action FICHIER-MODÈLE
                     faire du modèle une entrée des menus contextuels des
                     gestionnaires de fichiers pour cet utilisateur, qui ouvre
                     son dialogue avec les fichiers sélectionnés comme
                     arguments (chemins absolus) ; chaque fichier écrit est
                     listé. L’entrée transmet les options -e, -o, --no-output,
                     --each, --jobs et --remember données avec elle. Le modèle
                     est copié dans ~/.local/share/cmdform/templates/ sauf
                     s’il est déjà dans un dossier de modèles
      --name TEXTE   le texte de l’entrée (par défaut le nom de fichier du
                     modèle sans son extension)
      --for GESTIONNAIRES
                     les gestionnaires de fichiers à servir, séparés par des
                     virgules : nautilus, nemo, caja, thunar, dolphin,
                     pcmanfm-qt (par défaut ceux trouvés dans PATH)
      --files MOTIFS proposer l’entrée pour les fichiers dont le nom correspond,
                     par exemple &apos;*.jpg,*.png&apos; (Thunar, Caja, PCManFM-Qt ;
                     Nemo prend *.EXT)
      --mime TYPES   proposer l’entrée pour les fichiers de ces types, par
                     exemple image/*,text/plain (Nemo, Caja, PCManFM-Qt,
                     Dolphin ; Thunar selon ses sortes de fichiers)
      --folders      proposer l’entrée aussi pour les dossiers
      --force        remplacer une entrée du même nom, ou un fichier à sa place
      --link         laisser le modèle où il est au lieu de le copier
      --list-actions lister les entrées installées : nom, gestionnaire, fichier
      --uninstall-action NOM
                     supprimer ce que --install-action a écrit pour NOM, rien
                     d’autre
      --list         lister les modèles trouvés par leur nom : un
                     FICHIER-MODÈLE sans « / » qui n’est pas un fichier ici est
                     cherché dans $XDG_DATA_HOME/cmdform/templates/, puis dans
                     $XDG_DATA_DIRS/cmdform/templates/ (grep : grep.cmdform)
</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>%1: done in %2</source>
        <translation>%1 : terminé en %2</translation>
    </message>
    <message>
        <source>%1: failed with status %2</source>
        <translation>%1 : échec avec le code %2</translation>
    </message>
    <message>
        <source>The command is still running. Stop it, or leave it running on its own (its output is then discarded)?</source>
        <translation>La commande est toujours en cours. L’arrêter, ou la laisser continuer seule (sa sortie sera alors ignorée) ?</translation>
    </message>
    <message>
        <source>&amp;Stop it</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Leave it running</source>
        <translation>&amp;Laisser tourner</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n runs done in %2</source>
        <translation>
            <numerusform>%1 : %n exécution terminée en %2</numerusform>
            <numerusform>%1 : %n exécutions terminées en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: stopped after %2</source>
        <translation>%1 : arrêté après %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n runs failed</source>
        <translation>
            <numerusform>%1 : échec de %2 sur %n exécution</numerusform>
            <numerusform>%1 : échec de %2 sur %n exécutions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawParameters</name>
    <message>
        <source>This template expects a file; it was opened without one.
%1 would reach the command as written. Open the template with the file (cmdform TEMPLATE FILE), or put the file&apos;s name in its place.</source>
        <translation>Ce modèle attend un fichier ; il a été ouvert sans.
%1 arriverait tel quel dans la commande. Ouvrez le modèle avec le fichier (cmdform MODÈLE FICHIER), ou mettez le nom du fichier à sa place.</translation>
    </message>
</context>
<context>
    <name>RunTitle</name>
    <message>
        <source>command</source>
        <translation>commande</translation>
    </message>
    <message>
        <source>%L1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
</context>
<context>
    <name>StateFolderStore</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a file of kept values</source>
        <translation>%1 n’est pas un fichier de valeurs gardées</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a folder of the user&apos;s own</source>
        <translation>%1 est un lien symbolique, pas un dossier propre à l’utilisateur</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>cannot keep values in %1</source>
        <translation>impossible de garder des valeurs dans %1</translation>
    </message>
    <message>
        <source>cannot protect %1: %2</source>
        <translation>impossible de protéger %1 : %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 est endommagé (%2)</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>impossible de verrouiller %1 : %2</translation>
    </message>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
</context>
<context>
    <name>TBatchModel</name>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec : %1</translation>
    </message>
    <message>
        <source>failed to start</source>
        <translation>échec du lancement</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>arrêtée avant son lancement</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>TBatchWindow</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Run failed again</source>
        <translation>&amp;Relancer les échecs</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Progress of the batch</source>
        <translation>Progression du lot</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Exécutions</translation>
    </message>
    <message>
        <source>One row for each run: what it runs for, its state and how long it ran. The selected run&apos;s output shows below.</source>
        <translation>Une ligne par exécution : ce pour quoi elle tourne, son état et sa durée. La sortie de l’exécution sélectionnée s’affiche en dessous.</translation>
    </message>
    <message>
        <source>Output of the selected run</source>
        <translation>Sortie de l’exécution sélectionnée</translation>
    </message>
    <message>
        <source>Runs the failed runs again, and only them.</source>
        <translation>Relance les exécutions en échec, et seulement elles.</translation>
    </message>
    <message>
        <source>Runs are still going on. Stop them, or leave those running to run on their own (their output is then discarded) and start no more?</source>
        <translation>Des exécutions sont encore en cours. Les arrêter, ou laisser celles en cours tourner seules (leur sortie est alors perdue) et n’en lancer aucune autre ?</translation>
    </message>
    <message>
        <source>&amp;Stop them</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Leave them running</source>
        <translation>&amp;Laisser tourner</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 sur %L2</translation>
    </message>
    <message>
        <source>%L1 failed</source>
        <translation>en échec : %L1</translation>
    </message>
    <message>
        <source>%L1 stopped</source>
        <translation>arrêtées : %L1</translation>
    </message>
    <message>
        <source>Not started yet.</source>
        <translation>Pas encore lancée.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The output of this run was dropped to keep the batch within %1 MB of memory.</source>
        <translation>La sortie de cette exécution a été abandonnée pour garder le lot sous %1 Mo de mémoire.</translation>
    </message>
    <message>
        <source>The first %L1 lines of this run were dropped to keep within %2 KB of memory; the last %L3 are kept.</source>
        <translation>Les %L1 premières lignes de cette exécution ont été abandonnées pour rester sous %2 Ko de mémoire ; les %L3 dernières sont conservées.</translation>
    </message>
</context>
<context>
    <name>TBrowseButton</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>the path</source>
        <translation>le chemin</translation>
    </message>
    <message>
        <source>Choose %1 with the file chooser (F4).</source>
        <translation>Choisir %1 avec le sélecteur de fichiers (F4).</translation>
    </message>
    <message>
        <source>The arrow offers a file or a folder; with Shift (Shift+F4) the button opens for a folder instead of a file, or the other way round.</source>
        <translation>La flèche propose un fichier ou un dossier ; avec Maj (Maj+F4), le bouton ouvre pour un dossier au lieu d’un fichier, ou l’inverse.</translation>
    </message>
    <message>
        <source>F4 opens the file chooser; Shift+F4 opens it for a folder instead of a file, or the other way round.</source>
        <translation>F4 ouvre le sélecteur de fichiers ; Maj+F4 l’ouvre pour un dossier au lieu d’un fichier, ou l’inverse.</translation>
    </message>
    <message>
        <source>Choose a &amp;File…</source>
        <translation>Choisir un &amp;fichier…</translation>
    </message>
    <message>
        <source>Choose a F&amp;older…</source>
        <translation>Choisir un &amp;dossier…</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a row&apos;s caption, quoted</comment>
        <translation>« %1 »</translation>
    </message>
</context>
<context>
    <name>TCommandLineBox</name>
    <message>
        <source>The command line</source>
        <translation>La ligne de commande</translation>
    </message>
    <message>
        <source>&amp;Copy as shell command</source>
        <translation>&amp;Copier comme commande shell</translation>
    </message>
</context>
<context>
    <name>TDBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 shows the command line and what the template may lack.</source>
        <translation>%1 affiche la ligne de commande et ce qui pourrait manquer au modèle.</translation>
    </message>
    <message>
        <source> — run %1 started</source>
        <translation> — exécution %1 lancée</translation>
    </message>
    <message>
        <source>cannot write the command line: %1</source>
        <translation>impossible d’écrire la ligne de commande : %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOutputView</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>Retour à la &amp;ligne</translation>
    </message>
</context>
<context>
    <name>TOutputWindow</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>Retour à la &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The command line</source>
        <translation>La ligne de commande</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>What the command writes. A bar in the margin marks the lines from standard error.</source>
        <translation>Ce qu’écrit la commande. Une barre dans la marge signale les lignes de la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>Answer to the command</source>
        <translation>Réponse à la commande</translation>
    </message>
    <message>
        <source>Enter sends the line to the command&apos;s input; Ctrl+D ends its input; Ctrl+C interrupts it.</source>
        <translation>Entrée envoie la ligne à l’entrée de la commande ; Ctrl+D termine son entrée ; Ctrl+C l’interrompt.</translation>
    </message>
    <message>
        <source>Answer to the command, then Enter</source>
        <translation>Réponse à la commande, puis Entrée</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>The first %L1 lines were dropped to keep within %2 MB of memory; the last %L3 are kept.</source>
        <translation>Les %L1 premières lignes ont été abandonnées pour rester sous %2 Mo de mémoire ; les %L3 dernières sont conservées.</translation>
    </message>
    <message>
        <source>Stopping, running for %1</source>
        <translation>Arrêt en cours, en cours depuis %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>En cours depuis %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>What the command wrote; none of it went to standard error.</source>
        <translation>Ce qu’a écrit la commande ; rien n’est allé sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>What the command wrote: %L1 of %L2 lines went to standard error, marked by a bar in the margin. The last of them: %3</source>
        <translation>Ce qu’a écrit la commande : %L1 lignes sur %L2 sont allées sur la sortie d’erreur standard, signalées par une barre dans la marge. La dernière : %3</translation>
    </message>
    <message>
        <source>Password (not shown), then Enter</source>
        <translation>Mot de passe (non affiché), puis Entrée</translation>
    </message>
</context>
<context>
    <name>TRememberer</name>
    <message>
        <source>kept values ignored: %1</source>
        <translation>valeurs gardées ignorées : %1</translation>
    </message>
    <message>
        <source>values not kept: %1</source>
        <translation>valeurs non gardées : %1</translation>
    </message>
</context>
<context>
    <name>TRunQuestionBox</name>
    <message>
        <source>Run this template&apos;s command?</source>
        <translation>Exécuter la commande de ce modèle ?</translation>
    </message>
    <message>
        <source>The command</source>
        <translation>La commande</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Exécuter</translation>
    </message>
    <message>
        <source>This template is not one of yours: it is not executable and lies outside your template folders, so it may come from anywhere. OK runs this command:</source>
        <translation>Ce modèle n’est pas l’un des vôtres : il n’est pas exécutable et se trouve hors de vos dossiers de modèles, il peut donc venir de n’importe où. OK exécute cette commande :</translation>
    </message>
    <message>
        <source>To trust the template from now on, make it executable (chmod +x) or move it to ~/.local/share/cmdform/templates/.</source>
        <translation>Pour faire confiance à ce modèle désormais, rendez-le exécutable (chmod +x) ou déplacez-le dans ~/.local/share/cmdform/templates/.</translation>
    </message>
</context>
<context>
    <name>TUntrustedNotice</name>
    <message>
        <source>Not one of your templates: check what it runs.</source>
        <translation>Ce n’est pas l’un de vos modèles : vérifiez ce qu’il exécute.</translation>
    </message>
    <message>
        <source>The template&apos;s command line</source>
        <translation>La ligne de commande du modèle</translation>
    </message>
</context>
<context>
    <name>TWaitingNotice</name>
    <message>
        <source>waiting for %1 to be written</source>
        <translation>attente de l’écriture de %1</translation>
    </message>
    <message>
        <source>cmdform is waiting for %1 to be written.</source>
        <translation>cmdform attend que %1 soit écrit.</translation>
    </message>
</context>
<context>
    <name>ThunarActionsFile</name>
    <message>
        <source>Thunar&apos;s uca.xml is left as it is: %1</source>
        <translation>le fichier uca.xml de Thunar est laissé tel quel : %1</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>son élément racine n’est pas &lt;actions&gt;</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>it has no &lt;actions&gt; element</source>
        <translation>il n’a pas d’élément &lt;actions&gt;</translation>
    </message>
</context>
<context>
    <name>UserRememberer</name>
    <message>
        <source>there is no home folder to keep values in (HOME is not set, nor XDG_STATE_HOME)</source>
        <translation>il n’y a pas de dossier personnel où garder les valeurs (ni HOME ni XDG_STATE_HOME n’est défini)</translation>
    </message>
    <message>
        <source>values are not kept: %1</source>
        <translation>les valeurs ne sont pas gardées : %1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1: cannot be read as an INI file; its settings are ignored</source>
        <translation>%1 : illisible comme fichier INI ; ses réglages sont ignorés</translation>
    </message>
    <message>
        <source>%1: remember=%2 is not true or false</source>
        <translation>%1 : remember=%2 n’est ni true ni false</translation>
    </message>
    <message>
        <source>%1: history=%2 is not a number of values</source>
        <translation>%1 : history=%2 n’est pas un nombre de valeurs</translation>
    </message>
    <message>
        <source>%1: output=%2 is not never, errors or always</source>
        <translation>%1 : output=%2 n’est ni never, ni errors, ni always</translation>
    </message>
    <message>
        <source>%1: notify-after=%2 is not a number of seconds</source>
        <translation>%1 : notify-after=%2 n’est pas un nombre de secondes</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot open the dialog: no display (DISPLAY is not set)</source>
        <translation>impossible d’ouvrir la boîte de dialogue : pas d’affichage (DISPLAY n’est pas défini)</translation>
    </message>
</context>
</TS>
