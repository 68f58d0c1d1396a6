<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ActionInstaller</name>
    <message>
        <source>no home folder (HOME is not an absolute path) to install actions in</source>
        <translation>no hay carpeta personal (HOME no es una ruta absoluta) donde instalar acciones</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot make the folder of %1</source>
        <translation>no se puede crear la carpeta de %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>no file manager found on PATH: name those to write for with --for (%1)</source>
        <translation>no se encontró ningún gestor de archivos en PATH: indique para cuáles escribir con --for (%1)</translation>
    </message>
    <message>
        <source>cannot find the template &apos;%1&apos;</source>
        <translation>no se encuentra la plantilla «%1»</translation>
    </message>
    <message>
        <source>%1 is too large to be a template</source>
        <translation>%1 es demasiado grande para ser una plantilla</translation>
    </message>
    <message>
        <source>%1 holds another template of that name: --force replaces it, --link leaves the template where it is</source>
        <translation>%1 contiene otra plantilla con ese nombre: --force la sustituye, --link deja la plantilla donde está</translation>
    </message>
    <message>
        <source>%1 is there already: --force replaces it</source>
        <translation>%1 ya existe: --force lo sustituye</translation>
    </message>
    <message>
        <source>an action named &apos;%1&apos; is installed already (%2): --force replaces it</source>
        <translation>ya hay instalada una acción llamada «%1» (%2): --force la sustituye</translation>
    </message>
    <message>
        <source>no action named &apos;%1&apos; was installed (--list-actions lists them)</source>
        <translation>no se instaló ninguna acción llamada «%1» (--list-actions las muestra)</translation>
    </message>
</context>
<context>
    <name>ActionText</name>
    <message>
        <source>Nemo offers an action by a file&apos;s extension only, not for &apos;%1&apos;: give patterns such as *.jpg, or leave Nemo out with --for</source>
        <translation>Nemo ofrece una acción solo según la extensión del archivo, no para «%1»: dé patrones como *.jpg o deje Nemo fuera con --for</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name an action</source>
        <translation>«%1» no puede nombrar una acción</translation>
    </message>
    <message>
        <source>an action&apos;s name holds no &apos;/&apos; and no control character: &apos;%1&apos;</source>
        <translation>el nombre de una acción no lleva «/» ni caracteres de control: «%1»</translation>
    </message>
    <message>
        <source>a template whose path holds &apos;%&apos; or a control character cannot go into an action (file managers expand them): &apos;%1&apos;; rename it or let it be copied</source>
        <translation>una plantilla cuya ruta lleva «%» o un carácter de control no puede ir en una acción (los gestores de archivos los sustituyen): «%1»; cámbiele el nombre o deje que se copie</translation>
    </message>
</context>
<context>
    <name>ExecLimits</name>
    <message>
        <source>an argument takes %1 bytes, more than the system allows for one (%2)</source>
        <translation>un argumento ocupa %1 bytes, más de lo que el sistema permite para uno (%2)</translation>
    </message>
    <message>
        <source>the command line takes %1 bytes, more than the system allows (%2)</source>
        <translation>la línea de órdenes ocupa %1 bytes, más de lo que el sistema permite (%2)</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>exited with status %1</source>
        <translation>terminó con el estado %1</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>terminado por la señal %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>the command line names no program</source>
        <translation>la línea de órdenes no indica ningún programa</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>No se puede ejecutar «%1»: %2</translation>
    </message>
    <message>
        <source>it is no program, and a document or URL is opened without arguments; the command line gives it some</source>
        <translation>no es un programa, y un documento o una URL se abren sin argumentos; la línea de órdenes le da alguno</translation>
    </message>
    <message>
        <source>not found in PATH; ./%1 is the program of that name in the current folder</source>
        <translation>no se encuentra en PATH; ./%1 es el programa con ese nombre en la carpeta actual</translation>
    </message>
    <message>
        <source>not found in PATH</source>
        <translation>no se encuentra en PATH</translation>
    </message>
    <message>
        <source>it is not executable (chmod +x %1)</source>
        <translation>no es ejecutable (chmod +x %1)</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>la línea de órdenes contiene un byte NUL</translation>
    </message>
    <message>
        <source>it is a folder, not a program</source>
        <translation>es una carpeta, no un programa</translation>
    </message>
    <message>
        <source>it is not a program, and no application to open it could be started</source>
        <translation>no es un programa, y no se pudo iniciar ninguna aplicación para abrirlo</translation>
    </message>
</context>
<context>
    <name>MissingTemplate</name>
    <message>
        <source>cmdform needs a template file, and none was given.

Open a template (a .cmdform file) with cmdform: double-click it in the file manager, or choose cmdform under &quot;Open With&quot;. In a terminal:

    cmdform TEMPLATE-FILE [ARGUMENT]...</source>
        <translation>cmdform necesita un archivo de plantilla y no se ha indicado ninguno.

Abra una plantilla (un archivo .cmdform) con cmdform: haga doble clic en ella en el gestor de archivos o elija cmdform en «Abrir con». En una terminal:

    cmdform ARCHIVO-PLANTILLA [ARGUMENTO]...</translation>
    </message>
    <message>
        <source>no template file given</source>
        <translation>no se ha indicado ningún archivo de plantilla</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--forget needs the template file whose values are to be forgotten</source>
        <translation>--forget necesita el archivo de plantilla cuyos valores se han de olvidar</translation>
    </message>
    <message>
        <source>--forget-all takes no template file</source>
        <translation>--forget-all no admite archivo de plantilla</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>--show-output and --print cannot be used together</source>
        <translation>--show-output y --print no se pueden usar juntas</translation>
    </message>
    <message>
        <source>--show-errors and --print cannot be used together</source>
        <translation>--show-errors y --print no se pueden usar juntas</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
Try &apos;cmdform --help&apos; for more information.
</source>
        <translation>Uso: cmdform [OPCIÓN]... ARCHIVO-PLANTILLA [ARGUMENTO]...
Pruebe «cmdform --help» para más información.
</translation>
    </message>
    <message>
        <source>Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
  or:  cmdform --check TEMPLATE-FILE... [-- ARGUMENT...]
Shows a dialog built from the first line of TEMPLATE-FILE and, on OK, runs the
command line made of the template&apos;s text and the values entered.
</source>
        <translation>Uso: cmdform [OPCIÓN]... ARCHIVO-PLANTILLA [ARGUMENTO]...
  o:   cmdform --check ARCHIVO-PLANTILLA... [-- ARGUMENTO...]
Muestra un diálogo construido a partir de la primera línea de ARCHIVO-PLANTILLA
y, al pulsar Aceptar, ejecuta la línea de órdenes formada por el texto de la
plantilla y los valores introducidos.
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
        <translation>Lenguaje de plantillas:
  El texto fuera de &lt;...&gt; es texto literal de la orden; &lt;&lt;&gt; equivale a &lt; y &lt;&gt;&gt;
  a &gt;. &lt;TIPO|ETIQUETA|...&gt; define una entrada; «@» delante del tipo le da el
  foco.
    &lt;It|Etiqueta&gt;  &lt;It|-&gt;                línea de etiqueta, línea separadora
    &lt;Is|Nombre|texto inicial&gt;            campo de texto
    &lt;Ip|Archivo|ruta inicial&gt;            campo de ruta con autocompletado
    &lt;Ic|Navegador|firefox|chromium&gt;      lista combinada editable
    &lt;Im|Modo|Rápido|-f|Lento|-s&gt;         lista de selección: texto mostrado,
                                         valor, ...
    &lt;Ix|Detallado|-v|-q&gt;                 casilla: valor marcada, desmarcada
    &lt;Ir|Nivel|Bajo|1|Alto|2&gt;             botones de opción: texto, valor, ...
    &lt;2&gt;                                  de nuevo el valor de la segunda
                                         definición
  %1%, %2%, ... son los argumentos; %1*% es cada argumento desde el primero,
  cada uno entre comillas; %1:dir%, %1:name%, %1:stem%, %1:ext% son las partes
  de %1% como nombre de archivo (a.tar.gz: a.tar y .gz), %1:path% es %1% como
  ruta absoluta (con la carpeta actual delante); %CMDFORM_TEMPLATE% y
  %CMDFORM_DIR% son la ruta y la carpeta de la plantilla; cualquier otro
  %NOMBRE% del entorno se sustituye por su valor. En un campo de ruta, ~/ es la
  carpeta personal.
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
        <translation>Ajustes, en $XDG_CONFIG_HOME/cmdform/cmdform.conf (~/.config/cmdform/cmdform.conf):
  remember=true  como --remember, para todas las plantillas
  history=0      guardar los valores pero sin listas (history=N: listas de N
                 valores; 10 de forma predeterminada, 50 como máximo)
  output=errors  lo que hace Aceptar sin -e, -o ni --no-output: never (iniciar
                 la orden por su cuenta; lo predeterminado), errors (como -e),
                 always (como -o)
  notify-after=N una orden ejecutada con -e o -o que tardó N segundos o más y
                 termina mientras ninguna ventana de cmdform está activa se
                 anuncia con una notificación del escritorio (10 de forma
                 predeterminada; 0: nunca)
Los valores guardados están en $XDG_STATE_HOME/cmdform (~/.local/state/cmdform).
</translation>
    </message>
    <message>
        <source>Keys: Enter = OK; Shift+OK runs and keeps the dialog open; Alt+OK shows the
command line; Escape = Cancel; F4 in a path field (or its &quot;...&quot; button) opens
the file chooser; Shift+F4 picks a folder instead of a file, or the other way.
</source>
        <translation>Teclas: Intro = Aceptar; Mayús+Aceptar ejecuta y deja el diálogo abierto;
Alt+Aceptar muestra la línea de órdenes; Esc = Cancelar; F4 en un campo de ruta
(o su botón «...») abre el selector de archivos; Mayús+F4 elige una carpeta en
vez de un archivo, o al revés.
</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once (0: one per processor), not &apos;%1&apos;</source>
        <translation>--jobs necesita el número de ejecuciones simultáneas (0: una por procesador), no «%1»</translation>
    </message>
    <message>
        <source>--jobs %1 is more than %2: %2 runs go at once</source>
        <translation>--jobs %1 supera %2: se ejecutan %2 a la vez</translation>
    </message>
    <message>
        <source>--jobs works with --each only</source>
        <translation>--jobs solo funciona con --each</translation>
    </message>
    <message>
        <source>--check --each needs the parameters after &quot;--&quot;, one run each</source>
        <translation>--check --each necesita los parámetros tras «--», una ejecución por cada uno</translation>
    </message>
    <message>
        <source>--each needs at least one file after the template, one run each</source>
        <translation>--each necesita al menos un archivo tras la plantilla, una ejecución por cada uno</translation>
    </message>
    <message>
        <source>--jobs needs the number of runs to go at once</source>
        <translation>--jobs necesita el número de ejecuciones simultáneas</translation>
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
        <translation>Opciones (solo antes de ARCHIVO-PLANTILLA; todo lo que sigue es un argumento):
  -e, --show-errors  al aceptar, ejecutar la orden sin ventana y guardar lo que
                     escribe; solo si falla, mostrarlo con su estado en una
                     ventana; cmdform termina con el estado de la ejecución
                     fallida
  -o, --show-output  al aceptar, ejecutar la orden y mostrar su salida, sus
                     errores y su estado de salida en una ventana; cmdform
                     termina con ese estado
      --no-output    al aceptar, iniciar la orden por su cuenta sin guardar
                     nada (lo predeterminado salvo que los ajustes digan
                     output=); de -e, -o y --no-output cuenta la última
  -p, --print        al aceptar, imprimir la línea de órdenes en vez de
                     ejecutarla
      --print=shell  lo mismo, con cada argumento entrecomillado para una shell
                     POSIX, para pegarlo en ella o ejecutarlo con sh -c
      --check        cargar cada ARCHIVO-PLANTILLA sin mostrarlo, con los
                     ARGUMENTOs tras «--» como parámetros; imprimir la línea de
                     órdenes que Aceptar ejecutaría con los valores iniciales
                     (una línea por plantilla; con --print=shell,
                     entrecomillada para una shell), informar de lo que impide
                     abrirla o que Aceptar funcione y avisar donde parezca mal
                     escrita, siempre con ARCHIVO:1:COLUMNA
      --each         con Aceptar, ejecutar la orden una vez por cada ARGUMENTO,
                     con ese argumento solo como %1% (y %1:dir%, ...): un valor
                     que dio la plantilla sigue a cada argumento, un valor
                     escrito vale para todas las ejecuciones; estas se muestran
                     en una ventana de lote, que se cierra sola si todas
                     salieron bien (salvo con -o); con --print y --check, una
                     línea de órdenes por ejecución
      --jobs N       con --each, ejecutar N órdenes a la vez (1 por omisión;
                     0: una por procesador; como máximo 128), iniciadas en el
                     orden de los ARGUMENTOs
      --remember     guardar los valores de cada Aceptar y mostrarlos al volver
                     a abrir la plantilla; los campos de texto, ruta y
                     combinados ofrecen los últimos valores usados (Abajo abre
                     la lista)
      --forget       olvidar los valores guardados para ARCHIVO-PLANTILLA (uno
                     o varios) y salir
      --forget-all   olvidar los valores guardados de todas las plantillas y
                     salir
      --from-desktop el escritorio abrió ARCHIVO-PLANTILLA (su doble clic lo
                     indica): salvo que la plantilla sea de confianza, el
                     diálogo muestra su línea y el primer Aceptar pregunta
                     antes de ejecutar nada. Son de confianza las plantillas
                     ejecutables (chmod +x) y las que están en
                     ~/.local/share/cmdform/templates/, ~/.config/cmdform/ o
                     las carpetas cmdform del sistema ($XDG_DATA_DIRS/cmdform/)
  -h, --help         mostrar esta ayuda y salir
  -V, --version      mostrar la versión y salir
      --             fin de las opciones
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
        <translation>Estado de salida:
  0  se inició la orden o se cerró el diálogo (con --print: Aceptar)
  1  un error impidió abrir el diálogo (con --print: también Cancelar; con
     --check: un archivo tiene un error; los avisos solos dejan 0)
  2  la línea de órdenes era incorrecta
  N  con --show-output: el estado de la última orden ejecutada (128 + número
     de señal si una señal la terminó); 0 si no se ejecutó ninguna; con
     --show-errors: el estado de la última ejecución fallida, 0 si ninguna
     falló
  143, 129  con -e o -o, cmdform recibió SIGTERM o SIGHUP: terminó y dejó
     seguir las órdenes que aún se ejecutaban
  Con --each: 0 si todas las ejecuciones salieron bien, 123 si alguna
  falló (como dice xargs), 130 si el usuario las detuvo
</translation>
    </message>
    <message>
        <source>--for knows no file manager &apos;%1&apos; (it knows %2)</source>
        <translation>--for no conoce ningún gestor de archivos «%1» (conoce %2)</translation>
    </message>
    <message>
        <source>--for needs the file managers, separated by commas</source>
        <translation>--for necesita los gestores de archivos, separados por comas</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 works with --install-action only</source>
        <translation>%1 solo funciona con --install-action</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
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
        <translation>Opciones para gestores de archivos:
      --install-action ARCHIVO-PLANTILLA
                     convertir la plantilla en una entrada de los menús
                     contextuales de los gestores de archivos para este
                     usuario, que abre su diálogo con los archivos
                     seleccionados como argumentos (rutas absolutas); se lista
                     cada archivo escrito. La entrada transmite las opciones
                     -e, -o, --no-output, --each, --jobs y --remember dadas con
                     ella. La plantilla se copia en
                     ~/.local/share/cmdform/templates/ salvo que ya esté en
                     una carpeta de plantillas
      --name TEXTO   el texto de la entrada (por omisión, el nombre de archivo
                     de la plantilla sin su extensión)
      --for GESTORES los gestores de archivos para los que escribir, separados
                     por comas: nautilus, nemo, caja, thunar, dolphin,
                     pcmanfm-qt (por omisión, los que haya en PATH)
      --files PATRONES
                     ofrecer la entrada en archivos cuyo nombre coincida, como
                     &apos;*.jpg,*.png&apos; (Thunar, Caja, PCManFM-Qt; Nemo admite *.EXT)
      --mime TIPOS   ofrecer la entrada en archivos de estos tipos, como
                     image/*,text/plain (Nemo, Caja, PCManFM-Qt, Dolphin;
                     Thunar según sus clases de archivo)
      --folders      ofrecer la entrada también en carpetas
      --force        sustituir una entrada del mismo nombre, o un archivo en su
                     lugar
      --link         dejar la plantilla donde está en vez de copiarla
      --list-actions listar las entradas instaladas: nombre, gestor, archivo
      --uninstall-action NOMBRE
                     eliminar lo que --install-action escribió para NOMBRE, y
                     nada más
      --list         listar las plantillas que se encuentran por nombre: un
                     ARCHIVO-PLANTILLA sin «/» que no es un archivo de aquí se
                     busca en $XDG_DATA_HOME/cmdform/templates/ y luego en
                     $XDG_DATA_DIRS/cmdform/templates/ (grep: grep.cmdform)
</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seleccionar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>%1: done in %2</source>
        <translation>%1: terminado en %2</translation>
    </message>
    <message>
        <source>%1: failed with status %2</source>
        <translation>%1: falló con el estado %2</translation>
    </message>
    <message>
        <source>The command is still running. Stop it, or leave it running on its own (its output is then discarded)?</source>
        <translation>La orden todavía se está ejecutando. ¿Detenerla o dejar que siga por su cuenta (su salida se descartará)?</translation>
    </message>
    <message>
        <source>&amp;Stop it</source>
        <translation>&amp;Detenerla</translation>
    </message>
    <message>
        <source>&amp;Leave it running</source>
        <translation>De&amp;jarla en marcha</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n runs done in %2</source>
        <translation>
            <numerusform>%1: %n ejecución terminada en %2</numerusform>
            <numerusform>%1: %n ejecuciones terminadas en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: stopped after %2</source>
        <translation>%1: detenido tras %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n runs failed</source>
        <translation>
            <numerusform>%1: fallaron %2 de %n ejecución</numerusform>
            <numerusform>%1: fallaron %2 de %n ejecuciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawParameters</name>
    <message>
        <source>This template expects a file; it was opened without one.
%1 would reach the command as written. Open the template with the file (cmdform TEMPLATE FILE), or put the file&apos;s name in its place.</source>
        <translation>Esta plantilla espera un archivo, pero se abrió sin ninguno.
%1 llegaría a la orden tal cual está escrito. Abra la plantilla con el archivo (cmdform PLANTILLA ARCHIVO) o ponga el nombre del archivo en su lugar.</translation>
    </message>
</context>
<context>
    <name>RunTitle</name>
    <message>
        <source>command</source>
        <translation>orden</translation>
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
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a file of kept values</source>
        <translation>%1 no es un archivo de valores guardados</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a folder of the user&apos;s own</source>
        <translation>%1 es un enlace simbólico, no una carpeta propia del usuario</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>cannot keep values in %1</source>
        <translation>no se pueden guardar valores en %1</translation>
    </message>
    <message>
        <source>cannot protect %1: %2</source>
        <translation>no se puede proteger %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 está dañado (%2)</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>TBatchModel</name>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en ejecución</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falló: %1</translation>
    </message>
    <message>
        <source>failed to start</source>
        <translation>no se pudo iniciar</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>stopped before it started</source>
        <translation>detenida antes de iniciarse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>TBatchWindow</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Run failed again</source>
        <translation>&amp;Repetir las fallidas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Progress of the batch</source>
        <translation>Progreso del lote</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Ejecuciones</translation>
    </message>
    <message>
        <source>One row for each run: what it runs for, its state and how long it ran. The selected run&apos;s output shows below.</source>
        <translation>Una fila por ejecución: para qué se ejecuta, su estado y cuánto duró. Debajo se muestra la salida de la ejecución seleccionada.</translation>
    </message>
    <message>
        <source>Output of the selected run</source>
        <translation>Salida de la ejecución seleccionada</translation>
    </message>
    <message>
        <source>Runs the failed runs again, and only them.</source>
        <translation>Repite las ejecuciones fallidas, y solo esas.</translation>
    </message>
    <message>
        <source>Runs are still going on. Stop them, or leave those running to run on their own (their output is then discarded) and start no more?</source>
        <translation>Aún hay ejecuciones en marcha. ¿Detenerlas, o dejar que las que están en marcha sigan solas (su salida se descarta) y no iniciar más?</translation>
    </message>
    <message>
        <source>&amp;Stop them</source>
        <translation>&amp;Detenerlas</translation>
    </message>
    <message>
        <source>&amp;Leave them running</source>
        <translation>De&amp;jarlas en marcha</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 de %L2</translation>
    </message>
    <message>
        <source>%L1 failed</source>
        <translation>fallidas: %L1</translation>
    </message>
    <message>
        <source>%L1 stopped</source>
        <translation>detenidas: %L1</translation>
    </message>
    <message>
        <source>Not started yet.</source>
        <translation>Aún no iniciada.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>The output of this run was dropped to keep the batch within %1 MB of memory.</source>
        <translation>La salida de esta ejecución se descartó para mantener el lote dentro de %1 MB de memoria.</translation>
    </message>
    <message>
        <source>The first %L1 lines of this run were dropped to keep within %2 KB of memory; the last %L3 are kept.</source>
        <translation>Se descartaron las primeras %L1 líneas de esta ejecución para no pasar de %2 KB de memoria; se conservan las últimas %L3.</translation>
    </message>
</context>
<context>
    <name>TBrowseButton</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>the path</source>
        <translation>la ruta</translation>
    </message>
    <message>
        <source>Choose %1 with the file chooser (F4).</source>
        <translation>Elegir %1 con el selector de archivos (F4).</translation>
    </message>
    <message>
        <source>The arrow offers a file or a folder; with Shift (Shift+F4) the button opens for a folder instead of a file, or the other way round.</source>
        <translation>La flecha ofrece un archivo o una carpeta; con Mayús (Mayús+F4) el botón abre para una carpeta en vez de un archivo, o al revés.</translation>
    </message>
    <message>
        <source>F4 opens the file chooser; Shift+F4 opens it for a folder instead of a file, or the other way round.</source>
        <translation>F4 abre el selector de archivos; Mayús+F4 lo abre para una carpeta en vez de un archivo, o al revés.</translation>
    </message>
    <message>
        <source>Choose a &amp;File…</source>
        <translation>Elegir un &amp;archivo…</translation>
    </message>
    <message>
        <source>Choose a F&amp;older…</source>
        <translation>Elegir una &amp;carpeta…</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a row&apos;s caption, quoted</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>TCommandLineBox</name>
    <message>
        <source>The command line</source>
        <translation>La línea de órdenes</translation>
    </message>
    <message>
        <source>&amp;Copy as shell command</source>
        <translation>&amp;Copiar como orden de shell</translation>
    </message>
</context>
<context>
    <name>TDBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 shows the command line and what the template may lack.</source>
        <translation>%1 muestra la línea de órdenes y lo que le pueda faltar a la plantilla.</translation>
    </message>
    <message>
        <source> — run %1 started</source>
        <translation> — ejecución %1 iniciada</translation>
    </message>
    <message>
        <source>cannot write the command line: %1</source>
        <translation>no se puede escribir la línea de órdenes: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOutputView</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>&amp;Ajustar líneas</translation>
    </message>
</context>
<context>
    <name>TOutputWindow</name>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>&amp;Ajustar líneas</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The command line</source>
        <translation>La línea de órdenes</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>What the command writes. A bar in the margin marks the lines from standard error.</source>
        <translation>Lo que escribe la orden. Una barra en el margen marca las líneas de la salida de error estándar.</translation>
    </message>
    <message>
        <source>Answer to the command</source>
        <translation>Respuesta a la orden</translation>
    </message>
    <message>
        <source>Enter sends the line to the command&apos;s input; Ctrl+D ends its input; Ctrl+C interrupts it.</source>
        <translation>Intro envía la línea a la entrada de la orden; Ctrl+D termina su entrada; Ctrl+C la interrumpe.</translation>
    </message>
    <message>
        <source>Answer to the command, then Enter</source>
        <translation>Respuesta a la orden y después Intro</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>The first %L1 lines were dropped to keep within %2 MB of memory; the last %L3 are kept.</source>
        <translation>Se descartaron las primeras %L1 líneas para no pasar de %2 MB de memoria; se conservan las últimas %L3.</translation>
    </message>
    <message>
        <source>Stopping, running for %1</source>
        <translation>Deteniendo, en ejecución desde hace %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>En ejecución desde hace %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falló: %1</translation>
    </message>
    <message>
        <source>What the command wrote; none of it went to standard error.</source>
        <translation>Lo que escribió la orden; nada fue a la salida de error estándar.</translation>
    </message>
    <message>
        <source>What the command wrote: %L1 of %L2 lines went to standard error, marked by a bar in the margin. The last of them: %3</source>
        <translation>Lo que escribió la orden: %L1 de %L2 líneas fueron a la salida de error estándar, marcadas con una barra en el margen. La última: %3</translation>
    </message>
    <message>
        <source>Password (not shown), then Enter</source>
        <translation>Contraseña (no se muestra) y después Intro</translation>
    </message>
</context>
<context>
    <name>TRememberer</name>
    <message>
        <source>kept values ignored: %1</source>
        <translation>valores guardados ignorados: %1</translation>
    </message>
    <message>
        <source>values not kept: %1</source>
        <translation>valores no guardados: %1</translation>
    </message>
</context>
<context>
    <name>TRunQuestionBox</name>
    <message>
        <source>Run this template&apos;s command?</source>
        <translation>¿Ejecutar la orden de esta plantilla?</translation>
    </message>
    <message>
        <source>The command</source>
        <translation>La orden</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>This template is not one of yours: it is not executable and lies outside your template folders, so it may come from anywhere. OK runs this command:</source>
        <translation>Esta plantilla no es de las suyas: no es ejecutable y está fuera de sus carpetas de plantillas, así que puede venir de cualquier parte. Aceptar ejecuta esta orden:</translation>
    </message>
    <message>
        <source>To trust the template from now on, make it executable (chmod +x) or move it to ~/.local/share/cmdform/templates/.</source>
        <translation>Para confiar en la plantilla a partir de ahora, hágala ejecutable (chmod +x) o muévala a ~/.local/share/cmdform/templates/.</translation>
    </message>
</context>
<context>
    <name>TUntrustedNotice</name>
    <message>
        <source>Not one of your templates: check what it runs.</source>
        <translation>No es una de sus plantillas: compruebe qué ejecuta.</translation>
    </message>
    <message>
        <source>The template&apos;s command line</source>
        <translation>La línea de órdenes de la plantilla</translation>
    </message>
</context>
<context>
    <name>TWaitingNotice</name>
    <message>
        <source>waiting for %1 to be written</source>
        <translation>esperando a que se escriba %1</translation>
    </message>
    <message>
        <source>cmdform is waiting for %1 to be written.</source>
        <translation>cmdform está esperando a que se escriba %1.</translation>
    </message>
</context>
<context>
    <name>ThunarActionsFile</name>
    <message>
        <source>Thunar&apos;s uca.xml is left as it is: %1</source>
        <translation>el uca.xml de Thunar se deja como está: %1</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>su elemento raíz no es &lt;actions&gt;</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>it has no &lt;actions&gt; element</source>
        <translation>no tiene elemento &lt;actions&gt;</translation>
    </message>
</context>
<context>
    <name>UserRememberer</name>
    <message>
        <source>there is no home folder to keep values in (HOME is not set, nor XDG_STATE_HOME)</source>
        <translation>no hay carpeta personal donde guardar los valores (no están definidas ni HOME ni XDG_STATE_HOME)</translation>
    </message>
    <message>
        <source>values are not kept: %1</source>
        <translation>los valores no se guardan: %1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1: cannot be read as an INI file; its settings are ignored</source>
        <translation>%1: no se puede leer como archivo INI; se ignoran sus ajustes</translation>
    </message>
    <message>
        <source>%1: remember=%2 is not true or false</source>
        <translation>%1: remember=%2 no es true ni false</translation>
    </message>
    <message>
        <source>%1: history=%2 is not a number of values</source>
        <translation>%1: history=%2 no es un número de valores</translation>
    </message>
    <message>
        <source>%1: output=%2 is not never, errors or always</source>
        <translation>%1: output=%2 no es never, errors ni always</translation>
    </message>
    <message>
        <source>%1: notify-after=%2 is not a number of seconds</source>
        <translation>%1: notify-after=%2 no es un número de segundos</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot open the dialog: no display (DISPLAY is not set)</source>
        <translation>no se puede abrir el diálogo: no hay pantalla (DISPLAY no está definida)</translation>
    </message>
</context>
</TS>
