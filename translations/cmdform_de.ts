<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ActionInstaller</name>
    <message>
        <source>no home folder (HOME is not an absolute path) to install actions in</source>
        <translation>kein Home-Ordner (HOME ist kein absoluter Pfad), in den Aktionen installiert werden könnten</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot make the folder of %1</source>
        <translation>der Ordner von %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>no file manager found on PATH: name those to write for with --for (%1)</source>
        <translation>kein Dateimanager im PATH gefunden: nennen Sie die gewünschten mit --for (%1)</translation>
    </message>
    <message>
        <source>cannot find the template &apos;%1&apos;</source>
        <translation>die Vorlage „%1“ ist nicht zu finden</translation>
    </message>
    <message>
        <source>%1 is too large to be a template</source>
        <translation>%1 ist zu groß für eine Vorlage</translation>
    </message>
    <message>
        <source>%1 holds another template of that name: --force replaces it, --link leaves the template where it is</source>
        <translation>%1 enthält eine andere Vorlage dieses Namens: --force ersetzt sie, --link lässt die Vorlage, wo sie ist</translation>
    </message>
    <message>
        <source>%1 is there already: --force replaces it</source>
        <translation>%1 gibt es schon: --force ersetzt es</translation>
    </message>
    <message>
        <source>an action named &apos;%1&apos; is installed already (%2): --force replaces it</source>
        <translation>eine Aktion namens „%1“ ist schon installiert (%2): --force ersetzt sie</translation>
    </message>
    <message>
        <source>no action named &apos;%1&apos; was installed (--list-actions lists them)</source>
        <translation>keine Aktion namens „%1“ wurde installiert (--list-actions listet sie auf)</translation>
    </message>
</context>
<context>
    <name>ActionText</name>
    <message>
        <source>Nemo offers an action by a file&apos;s extension only, not for &apos;%1&apos;: give patterns such as *.jpg, or leave Nemo out with --for</source>
        <translation>Nemo bietet eine Aktion nur nach der Endung einer Datei an, nicht für „%1“: Muster wie *.jpg angeben oder Nemo mit --for weglassen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name an action</source>
        <translation>„%1“ kann keine Aktion benennen</translation>
    </message>
    <message>
        <source>an action&apos;s name holds no &apos;/&apos; and no control character: &apos;%1&apos;</source>
        <translation>der Name einer Aktion enthält kein „/“ und kein Steuerzeichen: „%1“</translation>
    </message>
    <message>
        <source>a template whose path holds &apos;%&apos; or a control character cannot go into an action (file managers expand them): &apos;%1&apos;; rename it or let it be copied</source>
        <translation>eine Vorlage, deren Pfad „%“ oder ein Steuerzeichen enthält, kann in keine Aktion (Dateimanager ersetzen sie): „%1“; benennen Sie sie um oder lassen Sie sie kopieren</translation>
    </message>
</context>
<context>
    <name>ExecLimits</name>
    <message>
        <source>an argument takes %1 bytes, more than the system allows for one (%2)</source>
        <translation>ein Argument braucht %1 Bytes, mehr als das System für eines erlaubt (%2)</translation>
    </message>
    <message>
        <source>the command line takes %1 bytes, more than the system allows (%2)</source>
        <translation>die Befehlszeile braucht %1 Bytes, mehr als das System erlaubt (%2)</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>exited with status %1</source>
        <translation>mit Status %1 beendet</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>the command line names no program</source>
        <translation>die Befehlszeile nennt kein Programm</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht ausgeführt werden: %2</translation>
    </message>
    <message>
        <source>it is no program, and a document or URL is opened without arguments; the command line gives it some</source>
        <translation>es ist kein Programm, und ein Dokument oder eine URL wird ohne Argumente geöffnet; die Befehlszeile gibt aber welche an</translation>
    </message>
    <message>
        <source>not found in PATH; ./%1 is the program of that name in the current folder</source>
        <translation>nicht in PATH gefunden; ./%1 ist das Programm dieses Namens im aktuellen Ordner</translation>
    </message>
    <message>
        <source>not found in PATH</source>
        <translation>nicht in PATH gefunden</translation>
    </message>
    <message>
        <source>it is not executable (chmod +x %1)</source>
        <translation>es ist nicht ausführbar (chmod +x %1)</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>die Befehlszeile enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>it is a folder, not a program</source>
        <translation>es ist ein Ordner, kein Programm</translation>
    </message>
    <message>
        <source>it is not a program, and no application to open it could be started</source>
        <translation>es ist kein Programm, und keine Anwendung zum Öffnen ließ sich starten</translation>
    </message>
</context>
<context>
    <name>MissingTemplate</name>
    <message>
        <source>cmdform needs a template file, and none was given.

Open a template (a .cmdform file) with cmdform: double-click it in the file manager, or choose cmdform under &quot;Open With&quot;. In a terminal:

    cmdform TEMPLATE-FILE [ARGUMENT]...</source>
        <translation>cmdform braucht eine Vorlagendatei, und es wurde keine angegeben.

Öffnen Sie eine Vorlage (eine .cmdform-Datei) mit cmdform: Doppelklick im Dateimanager oder cmdform unter „Öffnen mit“ wählen. Im Terminal:

    cmdform VORLAGENDATEI [ARGUMENT]...</translation>
    </message>
    <message>
        <source>no template file given</source>
        <translation>keine Vorlagendatei angegeben</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--forget needs the template file whose values are to be forgotten</source>
        <translation>--forget braucht die Vorlagendatei, deren Werte vergessen werden sollen</translation>
    </message>
    <message>
        <source>--forget-all takes no template file</source>
        <translation>--forget-all nimmt keine Vorlagendatei</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--show-output and --print cannot be used together</source>
        <translation>--show-output und --print lassen sich nicht zusammen verwenden</translation>
    </message>
    <message>
        <source>--show-errors and --print cannot be used together</source>
        <translation>--show-errors und --print lassen sich nicht zusammen verwenden</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
Try &apos;cmdform --help&apos; for more information.
</source>
        <translation>Aufruf: cmdform [OPTION]... VORLAGENDATEI [ARGUMENT]...
„cmdform --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
  or:  cmdform --check TEMPLATE-FILE... [-- ARGUMENT...]
Shows a dialog built from the first line of TEMPLATE-FILE and, on OK, runs the
command line made of the template&apos;s text and the values entered.
</source>
        <translation>Aufruf: cmdform [OPTION]... VORLAGENDATEI [ARGUMENT]...
  oder:  cmdform --check VORLAGENDATEI... [-- ARGUMENT...]
Zeigt einen Dialog, der aus der ersten Zeile von VORLAGENDATEI gebaut ist, und
führt bei OK die Befehlszeile aus, die aus dem Text der Vorlage und den
eingegebenen Werten entsteht.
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
        <translation>Vorlagensprache:
  Text außerhalb von &lt;...&gt; ist wörtlicher Befehlstext; &lt;&lt;&gt; steht für &lt; und &lt;&gt;&gt;
  für &gt;. &lt;ART|BESCHRIFTUNG|...&gt; definiert eine Eingabe; &quot;@&quot; vor der Art gibt ihr
  den Fokus.
    &lt;It|Beschriftung&gt;  &lt;It|-&gt;            Beschriftungszeile, Trennlinie
    &lt;Is|Name|Anfangstext&gt;                Textfeld
    &lt;Ip|Datei|Anfangspfad&gt;               Pfadfeld mit Vervollständigung
    &lt;Ic|Browser|firefox|chromium&gt;        editierbares Kombifeld
    &lt;Im|Modus|Schnell|-f|Langsam|-s&gt;     Auswahlliste: gezeigter Text, Wert, ...
    &lt;Ix|Ausführlich|-v|-q&gt;               Ankreuzfeld: Wert angekreuzt, nicht
                                         angekreuzt
    &lt;Ir|Stufe|Niedrig|1|Hoch|2&gt;          Optionsknöpfe: Text, Wert, ...
    &lt;2&gt;                                  noch einmal der Wert der zweiten
                                         Definition
  %1%, %2%, ... sind die Argumente; %1*% ist jedes Argument ab dem ersten,
  jedes quotiert; %1:dir%, %1:name%, %1:stem%, %1:ext% sind die Teile von %1%
  als Dateiname (a.tar.gz: a.tar und .gz), %1:path% ist %1% als absoluter Pfad
  (mit dem aktuellen Ordner davor); %CMDFORM_TEMPLATE% und %CMDFORM_DIR% sind
  Pfad und Ordner der Vorlage; jedes andere %NAME% der Umgebung wird durch
  seinen Wert ersetzt. In einem Pfadfeld ist ~/ der persönliche Ordner.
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
        <translation>Einstellungen, in $XDG_CONFIG_HOME/cmdform/cmdform.conf (~/.config/cmdform/cmdform.conf):
  remember=true  wie --remember, für jede Vorlage
  history=0      die Werte merken, aber ohne Listen (history=N: Listen mit N
                 Werten; 10 als Voreinstellung, höchstens 50)
  output=errors  was OK ohne -e, -o oder --no-output tut: never (den Befehl für
                 sich starten; Voreinstellung), errors (wie -e), always (wie
                 -o)
  notify-after=N ein mit -e oder -o ausgeführter Befehl, der N Sekunden oder
                 länger lief und endet, während kein Fenster von cmdform aktiv
                 ist, wird in einer Benachrichtigung gemeldet (10 als
                 Voreinstellung; 0: nie)
Gemerkte Werte liegen in $XDG_STATE_HOME/cmdform (~/.local/state/cmdform).
</translation>
    </message>
    <message>
        <source>Keys: Enter = OK; Shift+OK runs and keeps the dialog open; Alt+OK shows the
command line; Escape = Cancel; F4 in a path field (or its &quot;...&quot; button) opens
the file chooser; Shift+F4 picks a folder instead of a file, or the other way.
</source>
        <translation>Tasten: Eingabe = OK; Umschalt+OK führt aus und lässt den Dialog offen; Alt+OK
zeigt die Befehlszeile; Esc = Abbrechen; F4 in einem Pfadfeld (oder sein
&quot;...&quot;-Knopf) öffnet den Dateiauswahldialog; Umschalt+F4 wählt einen Ordner statt
einer Datei oder umgekehrt.
</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once (0: one per processor), not &apos;%1&apos;</source>
        <translation>--jobs braucht die Zahl gleichzeitiger Läufe (0: einer je Prozessor), nicht „%1“</translation>
    </message>
    <message>
        <source>--jobs %1 is more than %2: %2 runs go at once</source>
        <translation>--jobs %1 ist mehr als %2: %2 Läufe gehen gleichzeitig</translation>
    </message>
    <message>
        <source>--jobs works with --each only</source>
        <translation>--jobs wirkt nur zusammen mit --each</translation>
    </message>
    <message>
        <source>--check --each needs the parameters after &quot;--&quot;, one run each</source>
        <translation>--check --each braucht die Parameter nach „--“, einen Lauf je Parameter</translation>
    </message>
    <message>
        <source>--each needs at least one file after the template, one run each</source>
        <translation>--each braucht mindestens eine Datei nach der Vorlage, einen Lauf je Datei</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once</source>
        <translation>--jobs braucht die Zahl gleichzeitiger Läufe</translation>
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
        <translation>Optionen (nur vor VORLAGENDATEI; alles danach ist ein Argument):
  -e, --show-errors  bei OK den Befehl ohne Fenster ausführen und festhalten,
                     was er schreibt; nur wenn er fehlschlägt, das und seinen
                     Status in einem Fenster zeigen; cmdform endet mit dem
                     Status eines fehlgeschlagenen Laufs
  -o, --show-output  bei OK den Befehl ausführen und seine Ausgabe, Fehler und
                     seinen Exit-Status in einem Fenster zeigen; cmdform endet
                     mit seinem Status
      --no-output    bei OK den Befehl für sich starten, nichts festhalten
                     (Voreinstellung, außer die Einstellungen sagen output=);
                     von -e, -o und --no-output zählt die letzte
  -p, --print        bei OK die Befehlszeile ausgeben, statt sie auszuführen
      --print=shell  ebenso, jedes Argument für eine POSIX-Shell quotiert, zum
                     Einfügen in eine Shell oder zum Ausführen mit sh -c
      --check        jede VORLAGENDATEI laden, ohne sie zu zeigen, mit den
                     ARGUMENTen nach &quot;--&quot; als Parametern; die Befehlszeile
                     ausgeben, die OK mit den Anfangswerten ausführen würde
                     (eine Zeile je Vorlage; mit --print=shell für eine Shell
                     quotiert), melden, was das Öffnen oder OK verhindert, und
                     warnen, wo sie vertippt aussieht, jeweils mit
                     DATEI:1:SPALTE
      --each         bei OK den Befehl einmal für jedes ARGUMENT ausführen, mit
                     diesem Argument allein als %1% (und %1:dir%, ...): ein von
                     der Vorlage vorgegebener Wert folgt jedem Argument, ein
                     eingegebener Wert gilt für alle Läufe; die Läufe erscheinen
                     in einem Stapelfenster, das sich selbst schließt, wenn alle
                     erfolgreich waren (außer mit -o); mit --print und --check
                     eine Befehlszeile je Lauf
      --jobs N       mit --each N Befehle gleichzeitig ausführen (1 als
                     Vorgabe; 0: einer je Prozessor; höchstens 128), gestartet
                     in der Reihenfolge der ARGUMENTe
      --remember     die Werte jedes OK merken und beim nächsten Öffnen der
                     Vorlage zeigen; Text-, Pfad- und Kombifelder listen die
                     zuletzt verwendeten Werte (Pfeil nach unten öffnet die
                     Liste)
      --forget       die für VORLAGENDATEI (eine oder mehrere) gemerkten Werte
                     vergessen und beenden
      --forget-all   die gemerkten Werte aller Vorlagen vergessen und beenden
      --from-desktop die Arbeitsumgebung hat VORLAGENDATEI geöffnet (ihr
                     Doppelklick gibt dies an): außer bei einer
                     vertrauenswürdigen Vorlage zeigt der Dialog ihre Zeile, und
                     das erste OK fragt, bevor etwas ausgeführt wird.
                     Vertrauenswürdig sind ausführbare Vorlagen (chmod +x) und
                     solche in ~/.local/share/cmdform/templates/,
                     ~/.config/cmdform/ oder den cmdform-Ordnern des Systems
                     ($XDG_DATA_DIRS/cmdform/)
  -h, --help         diese Hilfe zeigen und beenden
  -V, --version      die Version zeigen und beenden
      --             Ende der Optionen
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
        <translation>Exit-Status:
  0  der Befehl wurde gestartet oder der Dialog geschlossen (mit --print: OK)
  1  ein Fehler hat das Öffnen des Dialogs verhindert (mit --print: auch
     Abbrechen; mit --check: eine Datei hat einen Fehler; Warnungen allein
     lassen 0)
  2  die Befehlszeile war falsch
  N  mit --show-output: der Status des zuletzt ausgeführten Befehls (128 +
     Signalnummer, wenn ein Signal ihn beendet hat); 0, wenn keiner lief; mit
     --show-errors: der Status des letzten fehlgeschlagenen Laufs, 0, wenn
     keiner fehlschlug
  143, 129  mit -e oder -o hat cmdform SIGTERM oder SIGHUP erhalten: es hat
     sich beendet und die noch laufenden Befehle weiterlaufen lassen
  Mit --each: 0, wenn jeder Lauf erfolgreich war, 123, wenn einer
  fehlschlug (wie bei xargs), 130, wenn der Benutzer die Läufe anhielt
</translation>
    </message>
    <message>
        <source>--for knows no file manager &apos;%1&apos; (it knows %2)</source>
        <translation>--for kennt keinen Dateimanager „%1“ (es kennt %2)</translation>
    </message>
    <message>
        <source>--for needs the file managers, separated by commas</source>
        <translation>--for braucht die Dateimanager, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 works with --install-action only</source>
        <translation>%1 wirkt nur mit --install-action</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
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
        <translation>Optionen für Dateimanager:
      --install-action VORLAGENDATEI
                     die Vorlage zu einem Eintrag der Kontextmenüs der
                     Dateimanager für diesen Benutzer machen, der ihren Dialog
                     mit den gewählten Dateien als Argumente öffnet (absolute
                     Pfade); jede geschriebene Datei wird aufgeführt. Der
                     Eintrag gibt die Optionen -e, -o, --no-output, --each,
                     --jobs und --remember weiter, die mit ihm angegeben sind.
                     Die Vorlage wird nach ~/.local/share/cmdform/templates/
                     kopiert, außer sie liegt schon in einem Vorlagenordner
      --name TEXT    der Text des Eintrags (standardmäßig der Dateiname der
                     Vorlage ohne Endung)
      --for MANAGER  die Dateimanager, für die geschrieben wird, durch Kommas
                     getrennt: nautilus, nemo, caja, thunar, dolphin,
                     pcmanfm-qt (standardmäßig die im PATH gefundenen)
      --files MUSTER
                     den Eintrag für Dateien anbieten, deren Namen passen, etwa
                     &apos;*.jpg,*.png&apos; (Thunar, Caja, PCManFM-Qt; Nemo nimmt *.EXT)
      --mime TYPEN   den Eintrag für Dateien dieser Typen anbieten, etwa
                     image/*,text/plain (Nemo, Caja, PCManFM-Qt, Dolphin;
                     Thunar nach seinen Dateiarten)
      --folders      den Eintrag auch für Ordner anbieten
      --force        einen Eintrag gleichen Namens oder eine Datei an seiner
                     Stelle ersetzen
      --link         die Vorlage lassen, wo sie ist, statt sie zu kopieren
      --list-actions die installierten Einträge auflisten: Name, Dateimanager,
                     Datei
      --uninstall-action NAME
                     entfernen, was --install-action für NAME geschrieben hat,
                     sonst nichts
      --list         die nach Namen gefundenen Vorlagen auflisten: eine
                     VORLAGENDATEI ohne „/“, die hier keine Datei ist, wird in
                     $XDG_DATA_HOME/cmdform/templates/ gesucht, dann in
                     $XDG_DATA_DIRS/cmdform/templates/ (grep: grep.cmdform)
</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>%1: done in %2</source>
        <translation>%1: fertig nach %2</translation>
    </message>
    <message>
        <source>%1: failed with status %2</source>
        <translation>%1: mit Status %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>The command is still running. Stop it, or leave it running on its own (its output is then discarded)?</source>
        <translation>Der Befehl läuft noch. Soll er angehalten werden, oder soll er für sich weiterlaufen (seine Ausgabe wird dann verworfen)?</translation>
    </message>
    <message>
        <source>&amp;Stop it</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Leave it running</source>
        <translation>&amp;Weiterlaufen lassen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n runs done in %2</source>
        <translation>
            <numerusform>%1: %n Lauf fertig nach %2</numerusform>
            <numerusform>%1: %n Läufe fertig nach %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: stopped after %2</source>
        <translation>%1: angehalten nach %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n runs failed</source>
        <translation>
            <numerusform>%1: %2 von %n Lauf fehlgeschlagen</numerusform>
            <numerusform>%1: %2 von %n Läufen fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawParameters</name>
    <message>
        <source>This template expects a file; it was opened without one.
%1 would reach the command as written. Open the template with the file (cmdform TEMPLATE FILE), or put the file&apos;s name in its place.</source>
        <translation>Diese Vorlage erwartet eine Datei, wurde aber ohne eine geöffnet.
%1 käme unverändert beim Befehl an. Öffnen Sie die Vorlage mit der Datei (cmdform VORLAGE DATEI), oder setzen Sie den Namen der Datei an seine Stelle.</translation>
    </message>
</context>
<context>
    <name>RunTitle</name>
    <message>
        <source>command</source>
        <translation>Befehl</translation>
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
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a file of kept values</source>
        <translation>%1 ist keine Datei mit gemerkten Werten</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a folder of the user&apos;s own</source>
        <translation>%1 ist eine symbolische Verknüpfung, kein eigener Ordner des Benutzers</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>cannot keep values in %1</source>
        <translation>in %1 können keine Werte gemerkt werden</translation>
    </message>
    <message>
        <source>cannot protect %1: %2</source>
        <translation>%1 kann nicht geschützt werden: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 ist beschädigt (%2)</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>TBatchModel</name>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>failed to start</source>
        <translation>Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>vor dem Start angehalten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>TBatchWindow</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Run failed again</source>
        <translation>Fehlgeschlagene &amp;erneut ausführen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Progress of the batch</source>
        <translation>Fortschritt des Stapels</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>One row for each run: what it runs for, its state and how long it ran. The selected run&apos;s output shows below.</source>
        <translation>Eine Zeile je Lauf: wofür er läuft, sein Zustand und wie lange er lief. Die Ausgabe des gewählten Laufs erscheint darunter.</translation>
    </message>
    <message>
        <source>Output of the selected run</source>
        <translation>Ausgabe des gewählten Laufs</translation>
    </message>
    <message>
        <source>Runs the failed runs again, and only them.</source>
        <translation>Führt die fehlgeschlagenen Läufe erneut aus, und nur diese.</translation>
    </message>
    <message>
        <source>Runs are still going on. Stop them, or leave those running to run on their own (their output is then discarded) and start no more?</source>
        <translation>Es sind noch Läufe im Gange. Anhalten, oder die laufenden allein weiterlaufen lassen (ihre Ausgabe wird dann verworfen) und keine weiteren starten?</translation>
    </message>
    <message>
        <source>&amp;Stop them</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Leave them running</source>
        <translation>&amp;Weiterlaufen lassen</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 von %L2</translation>
    </message>
    <message>
        <source>%L1 failed</source>
        <translation>%L1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%L1 stopped</source>
        <translation>%L1 angehalten</translation>
    </message>
    <message>
        <source>Not started yet.</source>
        <translation>Noch nicht gestartet.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts ausgegeben.</translation>
    </message>
    <message>
        <source>The output of this run was dropped to keep the batch within %1 MB of memory.</source>
        <translation>Die Ausgabe dieses Laufs wurde verworfen, um den Stapel unter %1 MB Speicher zu halten.</translation>
    </message>
    <message>
        <source>The first %L1 lines of this run were dropped to keep within %2 KB of memory; the last %L3 are kept.</source>
        <translation>Die ersten %L1 Zeilen dieses Laufs wurden verworfen, um unter %2 KB Speicher zu bleiben; die letzten %L3 sind erhalten.</translation>
    </message>
</context>
<context>
    <name>TBrowseButton</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>the path</source>
        <translation>den Pfad</translation>
    </message>
    <message>
        <source>Choose %1 with the file chooser (F4).</source>
        <translation>Im Dateiauswahldialog %1 wählen (F4).</translation>
    </message>
    <message>
        <source>The arrow offers a file or a folder; with Shift (Shift+F4) the button opens for a folder instead of a file, or the other way round.</source>
        <translation>Der Pfeil bietet Datei oder Ordner an; mit Umschalt (Umschalt+F4) öffnet der Knopf für einen Ordner statt einer Datei oder umgekehrt.</translation>
    </message>
    <message>
        <source>F4 opens the file chooser; Shift+F4 opens it for a folder instead of a file, or the other way round.</source>
        <translation>F4 öffnet den Dateiauswahldialog; Umschalt+F4 öffnet ihn für einen Ordner statt einer Datei oder umgekehrt.</translation>
    </message>
    <message>
        <source>Choose a &amp;File…</source>
        <translation>&amp;Datei wählen …</translation>
    </message>
    <message>
        <source>Choose a F&amp;older…</source>
        <translation>&amp;Ordner wählen …</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a row&apos;s caption, quoted</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>TCommandLineBox</name>
    <message>
        <source>The command line</source>
        <translation>Die Befehlszeile</translation>
    </message>
    <message>
        <source>&amp;Copy as shell command</source>
        <translation>Als Shell-Befehl &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>TDBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 shows the command line and what the template may lack.</source>
        <translation>%1 zeigt die Befehlszeile und was der Vorlage fehlen könnte.</translation>
    </message>
    <message>
        <source> — run %1 started</source>
        <translation> – Lauf %1 gestartet</translation>
    </message>
    <message>
        <source>cannot write the command line: %1</source>
        <translation>die Befehlszeile kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOutputView</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>Zeilen &amp;umbrechen</translation>
    </message>
</context>
<context>
    <name>TOutputWindow</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>Zeilen &amp;umbrechen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The command line</source>
        <translation>Die Befehlszeile</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>What the command writes. A bar in the margin marks the lines from standard error.</source>
        <translation>Was der Befehl schreibt. Ein Balken am Rand markiert die Zeilen aus der Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Answer to the command</source>
        <translation>Antwort an den Befehl</translation>
    </message>
    <message>
        <source>Enter sends the line to the command&apos;s input; Ctrl+D ends its input; Ctrl+C interrupts it.</source>
        <translation>Eingabe schickt die Zeile an die Eingabe des Befehls; Strg+D beendet seine Eingabe; Strg+C unterbricht ihn.</translation>
    </message>
    <message>
        <source>Answer to the command, then Enter</source>
        <translation>Antwort an den Befehl, dann Eingabe</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>The first %L1 lines were dropped to keep within %2 MB of memory; the last %L3 are kept.</source>
        <translation>Die ersten %L1 Zeilen wurden verworfen, um unter %2 MB Speicher zu bleiben; die letzten %L3 sind erhalten.</translation>
    </message>
    <message>
        <source>Stopping, running for %1</source>
        <translation>Wird angehalten, läuft seit %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>Läuft seit %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>What the command wrote; none of it went to standard error.</source>
        <translation>Was der Befehl geschrieben hat; nichts davon ging an die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>What the command wrote: %L1 of %L2 lines went to standard error, marked by a bar in the margin. The last of them: %3</source>
        <translation>Was der Befehl geschrieben hat: %L1 von %L2 Zeilen gingen an die Standardfehlerausgabe, markiert durch einen Balken am Rand. Die letzte davon: %3</translation>
    </message>
    <message>
        <source>Password (not shown), then Enter</source>
        <translation>Passwort (wird nicht angezeigt), dann Eingabe</translation>
    </message>
</context>
<context>
    <name>TRememberer</name>
    <message>
        <source>kept values ignored: %1</source>
        <translation>gemerkte Werte ignoriert: %1</translation>
    </message>
    <message>
        <source>values not kept: %1</source>
        <translation>Werte nicht gemerkt: %1</translation>
    </message>
</context>
<context>
    <name>TRunQuestionBox</name>
    <message>
        <source>Run this template&apos;s command?</source>
        <translation>Den Befehl dieser Vorlage ausführen?</translation>
    </message>
    <message>
        <source>The command</source>
        <translation>Der Befehl</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>This template is not one of yours: it is not executable and lies outside your template folders, so it may come from anywhere. OK runs this command:</source>
        <translation>Diese Vorlage ist keine von Ihren: Sie ist nicht ausführbar und liegt außerhalb Ihrer Vorlagenordner, kann also von überall stammen. OK führt diesen Befehl aus:</translation>
    </message>
    <message>
        <source>To trust the template from now on, make it executable (chmod +x) or move it to ~/.local/share/cmdform/templates/.</source>
        <translation>Um der Vorlage künftig zu vertrauen, machen Sie sie ausführbar (chmod +x) oder verschieben Sie sie nach ~/.local/share/cmdform/templates/.</translation>
    </message>
</context>
<context>
    <name>TUntrustedNotice</name>
    <message>
        <source>Not one of your templates: check what it runs.</source>
        <translation>Keine Ihrer Vorlagen: Prüfen Sie, was sie ausführt.</translation>
    </message>
    <message>
        <source>The template&apos;s command line</source>
        <translation>Die Befehlszeile der Vorlage</translation>
    </message>
</context>
<context>
    <name>TWaitingNotice</name>
    <message>
        <source>waiting for %1 to be written</source>
        <translation>warte darauf, dass %1 geschrieben wird</translation>
    </message>
    <message>
        <source>cmdform is waiting for %1 to be written.</source>
        <translation>cmdform wartet darauf, dass %1 geschrieben wird.</translation>
    </message>
</context>
<context>
    <name>ThunarActionsFile</name>
    <message>
        <source>Thunar&apos;s uca.xml is left as it is: %1</source>
        <translation>Thunars uca.xml bleibt, wie sie ist: %1</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>ihr Wurzelelement ist nicht &lt;actions&gt;</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it has no &lt;actions&gt; element</source>
        <translation>sie hat kein &lt;actions&gt;-Element</translation>
    </message>
</context>
<context>
    <name>UserRememberer</name>
    <message>
        <source>there is no home folder to keep values in (HOME is not set, nor XDG_STATE_HOME)</source>
        <translation>es gibt keinen persönlichen Ordner, in dem Werte gemerkt werden könnten (weder HOME noch XDG_STATE_HOME ist gesetzt)</translation>
    </message>
    <message>
        <source>values are not kept: %1</source>
        <translation>Werte werden nicht gemerkt: %1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1: cannot be read as an INI file; its settings are ignored</source>
        <translation>%1: lässt sich nicht als INI-Datei lesen; ihre Einstellungen werden ignoriert</translation>
    </message>
    <message>
        <source>%1: remember=%2 is not true or false</source>
        <translation>%1: remember=%2 ist weder true noch false</translation>
    </message>
    <message>
        <source>%1: history=%2 is not a number of values</source>
        <translation>%1: history=%2 ist keine Anzahl von Werten</translation>
    </message>
    <message>
        <source>%1: output=%2 is not never, errors or always</source>
        <translation>%1: output=%2 ist weder never noch errors noch always</translation>
    </message>
    <message>
        <source>%1: notify-after=%2 is not a number of seconds</source>
        <translation>%1: notify-after=%2 ist keine Anzahl von Sekunden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot open the dialog: no display (DISPLAY is not set)</source>
        <translation>der Dialog kann nicht geöffnet werden: keine Anzeige (DISPLAY ist nicht gesetzt)</translation>
    </message>
</context>
</TS>
