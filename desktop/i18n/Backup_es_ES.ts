<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Constants</name>
    <message>
        <source>SUN</source>
        <translation>DOM</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>LUN</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>MIÉ</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>JUE</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>VIE</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SÁB</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHERO</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>BACKUP</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>INSTANTÁNEA</translation>
    </message>
    <message>
        <source>SHARED DRIVE</source>
        <translation>UNIDAD COMPARTIDA</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>CONTACTO</translation>
    </message>
    <message>
        <source>SECRET</source>
        <translation>ESPACIO PRIVADO</translation>
    </message>
    <message>
        <source>INBOX</source>
        <translation>BUZÓN DE ENTRADA</translation>
    </message>
    <message>
        <source>OUTBOX</source>
        <translation>BUZÓN DE SALIDA</translation>
    </message>
    <message>
        <source>RECORD</source>
        <translation>REGISTRO</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>COMPARTIDO</translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>SIN DEFINIR</translation>
    </message>
</context>
<context>
    <name>CorvaneFileDialog</name>
    <message>
        <source>Select a folder</source>
        <translation>Selecciona una carpeta</translation>
    </message>
</context>
<context>
    <name>CorvaneFolderDialog</name>
    <message>
        <source>Select a folder</source>
        <translation>Selecciona una carpeta</translation>
    </message>
</context>
<context>
    <name>CorvaneHeader</name>
    <message>
        <source>Share my account</source>
        <translation>Compartir mi cuenta</translation>
    </message>
    <message>
        <source>Last ping: </source>
        <translation>Último ping: </translation>
    </message>
    <message>
        <source>Loading session...</source>
        <translation>Cargando sesión...</translation>
    </message>
</context>
<context>
    <name>CorvaneLoader</name>
    <message>
        <source>Please wait while we decrypt your data...</source>
        <translation>Espera mientras desciframos tus datos...</translation>
    </message>
</context>
<context>
    <name>CorvaneMenu</name>
    <message>
        <source>Transfers</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>CorvanePopup</name>
    <message>
        <source>Select path...</source>
        <translation>Selecciona la ruta...</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Seleccionar fichero</translation>
    </message>
</context>
<context>
    <name>DrovelinkPage</name>
    <message>
        <source>Try now</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>My folder</source>
        <translation>Mi carpeta</translation>
    </message>
    <message>
        <source>442.4 Mb</source>
        <translation>442,4 Mb</translation>
    </message>
    <message>
        <source>Discover Drovelink</source>
        <translation>Descubre Drovelink</translation>
    </message>
    <message>
        <source>Encrypt and send&lt;br&gt;up to 5Gb free</source>
        <translation>Cifra y envía&lt;br&gt;hasta 5Gb gratis</translation>
    </message>
    <message>
        <source>Drovelink guarantees data and metadata encryption on your device before&lt;br&gt;it is sent, ensuring complete privacy of your messages.</source>
        <translation>Drovelink cifra los datos y metadatos en tu dispositivo antes&lt;br&gt;de enviarlos y garantiza la total privacidad de tus mensajes.</translation>
    </message>
    <message>
        <source>Send 5Gb free</source>
        <translation>Envía 5Gb gratis</translation>
    </message>
</context>
<context>
    <name>Manager</name>
    <message>
        <source>The provided email has already been registered</source>
        <translation>Ese correo ya está registrado</translation>
    </message>
    <message>
        <source>The email verification is not correct</source>
        <translation>La verificación del correo no es correcta</translation>
    </message>
    <message>
        <source>The pin does not match the emailed one</source>
        <translation>El PIN no coincide con el enviado por correo</translation>
    </message>
    <message>
        <source>The credentials provided are not correct</source>
        <translation>Las credenciales no son correctas</translation>
    </message>
    <message>
        <source>The 2FA code is not correct</source>
        <translation>El código 2FA no es correcto</translation>
    </message>
    <message>
        <source>The last session could not be recovered</source>
        <translation>No se ha podido recuperar la última sesión</translation>
    </message>
    <message>
        <source>The data provided are not correct</source>
        <translation>Los datos no son correctos</translation>
    </message>
    <message>
        <source>You have tried to log in many times without success. Please try again later</source>
        <translation>Has intentado iniciar sesión demasiadas veces sin éxito. Inténtalo de nuevo más tarde</translation>
    </message>
    <message>
        <source>The invoicing information is not correct: your account is currently blocked</source>
        <translation>Los datos de facturación no son correctos: tu cuenta está bloqueada</translation>
    </message>
    <message>
        <source>The requested data are not available</source>
        <translation>Los datos solicitados no están disponibles</translation>
    </message>
    <message>
        <source>You do not have permission to access the data</source>
        <translation>No tienes permiso para acceder a los datos</translation>
    </message>
    <message>
        <source>The name must not include special characters</source>
        <translation>El nombre no puede incluir caracteres especiales</translation>
    </message>
    <message>
        <source>An element with the same name already exists</source>
        <translation>Ya existe un elemento con el mismo nombre</translation>
    </message>
    <message>
        <source>Account storage exceeded</source>
        <translation>Se ha superado el almacenamiento de la cuenta</translation>
    </message>
    <message>
        <source>You do not have permission to delete the data</source>
        <translation>No tienes permiso para eliminar los datos</translation>
    </message>
    <message>
        <source>You do not have permission to modify the data</source>
        <translation>No tienes permiso para modificar los datos</translation>
    </message>
    <message>
        <source>You do not have permission to move this element</source>
        <translation>No tienes permiso para mover este elemento</translation>
    </message>
    <message>
        <source>You do not have permission to copy this element</source>
        <translation>No tienes permiso para copiar este elemento</translation>
    </message>
    <message>
        <source>You do not have permission to create a link for this data</source>
        <translation>No tienes permiso para crear un link a estos datos</translation>
    </message>
    <message>
        <source>The requested user data are not available</source>
        <translation>Los datos del usuario no están disponibles</translation>
    </message>
    <message>
        <source>You do not have permission to access the user data</source>
        <translation>No tienes permiso para acceder a los datos del usuario</translation>
    </message>
    <message>
        <source>The requested account data are not available</source>
        <translation>Los datos de la cuenta no están disponibles</translation>
    </message>
    <message>
        <source>You do not have permission to access the account data</source>
        <translation>No tienes permiso para acceder a los datos de la cuenta</translation>
    </message>
    <message>
        <source>The requested cloud element is not available</source>
        <translation>El elemento de la nube no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to do this upload</source>
        <translation>No tienes permiso para hacer esta subida</translation>
    </message>
    <message>
        <source>A folder with the same name already exists</source>
        <translation>Ya existe una carpeta con el mismo nombre</translation>
    </message>
    <message>
        <source>The local element cannot be read</source>
        <translation>No se puede leer el elemento local</translation>
    </message>
    <message>
        <source>You do not have permission to do this download</source>
        <translation>No tienes permiso para hacer esta descarga</translation>
    </message>
    <message>
        <source>The local element cannot be written</source>
        <translation>No se puede escribir el elemento local</translation>
    </message>
    <message>
        <source>You do not have permission to register this device</source>
        <translation>No tienes permiso para registrar este dispositivo</translation>
    </message>
    <message>
        <source>A device with the same name already exists</source>
        <translation>Ya existe un dispositivo con el mismo nombre</translation>
    </message>
    <message>
        <source>Device limit reached</source>
        <translation>Se ha alcanzado el límite de dispositivos</translation>
    </message>
    <message>
        <source>The requested device is not available</source>
        <translation>El dispositivo solicitado no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to select this device</source>
        <translation>No tienes permiso para seleccionar este dispositivo</translation>
    </message>
    <message>
        <source>You do not have permission to get this device</source>
        <translation>No tienes permiso para consultar este dispositivo</translation>
    </message>
    <message>
        <source>You do not have permission to get the devices</source>
        <translation>No tienes permiso para consultar los dispositivos</translation>
    </message>
    <message>
        <source>You do not have permission to modify the device</source>
        <translation>No tienes permiso para modificar el dispositivo</translation>
    </message>
    <message>
        <source>You do not have permission to delete this device</source>
        <translation>No tienes permiso para eliminar este dispositivo</translation>
    </message>
    <message>
        <source>The requested backup is not available</source>
        <translation>El backup solicitado no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to access the selected backup</source>
        <translation>No tienes permiso para acceder al backup seleccionado</translation>
    </message>
    <message>
        <source>You do not have permission to get backups</source>
        <translation>No tienes permiso para consultar los backups</translation>
    </message>
    <message>
        <source>You do not have permission to create backups</source>
        <translation>No tienes permiso para crear backups</translation>
    </message>
    <message>
        <source>A backup with the same name already exists</source>
        <translation>Ya existe un backup con el mismo nombre</translation>
    </message>
    <message>
        <source>You do not have permission to modify backups</source>
        <translation>No tienes permiso para modificar backups</translation>
    </message>
    <message>
        <source>You do not have permission to delete backups</source>
        <translation>No tienes permiso para eliminar backups</translation>
    </message>
    <message>
        <source>You do not have permission to authorize/deauthorize backups</source>
        <translation>No tienes permiso para autorizar o desautorizar backups</translation>
    </message>
    <message>
        <source>The requested snapshots are not available</source>
        <translation>Las instantáneas solicitadas no están disponibles</translation>
    </message>
    <message>
        <source>You do not have permission to get snapshots</source>
        <translation>No tienes permiso para consultar las instantáneas</translation>
    </message>
    <message>
        <source>The subject must not include special characters</source>
        <translation>El asunto no puede incluir caracteres especiales</translation>
    </message>
    <message>
        <source>The subscription options are not available</source>
        <translation>Las opciones de suscripción no están disponibles</translation>
    </message>
    <message>
        <source>You do not have permission to update your subscription</source>
        <translation>No tienes permiso para cambiar tu suscripción</translation>
    </message>
    <message>
        <source>You do not have permission to access your payment information</source>
        <translation>No tienes permiso para acceder a tus datos de pago</translation>
    </message>
    <message>
        <source>You have not set a payment method yet</source>
        <translation>Aún no has configurado un método de pago</translation>
    </message>
    <message>
        <source>You do not have permission to remove your payment method</source>
        <translation>No tienes permiso para eliminar tu método de pago</translation>
    </message>
    <message>
        <source>The payment method selected is not available</source>
        <translation>El método de pago seleccionado no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to add a payment method</source>
        <translation>No tienes permiso para añadir un método de pago</translation>
    </message>
    <message>
        <source>The destination account is not available</source>
        <translation>La cuenta de destino no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to create a join link</source>
        <translation>No tienes permiso para crear un link de invitación</translation>
    </message>
    <message>
        <source>The requested account is not available</source>
        <translation>La cuenta solicitada no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to access this account</source>
        <translation>No tienes permiso para acceder a esta cuenta</translation>
    </message>
    <message>
        <source>The requested user is not available</source>
        <translation>El usuario solicitado no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to revoke the administrator access</source>
        <translation>No tienes permiso para revocar el acceso del administrador</translation>
    </message>
    <message>
        <source>An secret space with the same name and password already exists</source>
        <translation>Ya existe un espacio privado con el mismo nombre y contraseña</translation>
    </message>
    <message>
        <source>The requested contact is not available</source>
        <translation>El contacto solicitado no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to manage contacts</source>
        <translation>No tienes permiso para gestionar contactos</translation>
    </message>
    <message>
        <source>The contact already exists</source>
        <translation>El contacto ya existe</translation>
    </message>
    <message>
        <source>The outbox already exists</source>
        <translation>El buzón de salida ya existe</translation>
    </message>
    <message>
        <source>The requested user or permission is not available</source>
        <translation>El usuario o el permiso solicitado no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to set this access level</source>
        <translation>No tienes permiso para asignar este nivel de acceso</translation>
    </message>
    <message>
        <source>The requested shared drive is not available</source>
        <translation>La unidad compartida solicitada no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to do this action on the shared drive</source>
        <translation>No tienes permiso para hacer esto en la unidad compartida</translation>
    </message>
    <message>
        <source>The account link is not correct</source>
        <translation>El link de la cuenta no es correcto</translation>
    </message>
    <message>
        <source>The requested link is not available</source>
        <translation>El link solicitado no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to delete this link</source>
        <translation>No tienes permiso para eliminar este link</translation>
    </message>
    <message>
        <source>The requested shared drive is not available for the meeting</source>
        <translation>La unidad compartida no está disponible para la reunión</translation>
    </message>
    <message>
        <source>You do not have permission to access the meeting</source>
        <translation>No tienes permiso para acceder a la reunión</translation>
    </message>
    <message>
        <source>You do not have permission to set the tag of the specified data</source>
        <translation>No tienes permiso para etiquetar estos datos</translation>
    </message>
    <message>
        <source>The requested file is not available</source>
        <translation>El fichero solicitado no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to sync/unsync this folder</source>
        <translation>No tienes permiso para cambiar la sincronización de esta carpeta</translation>
    </message>
    <message>
        <source>You do not have permission to move </source>
        <translation>No tienes permiso para mover </translation>
    </message>
    <message>
        <source>You do not have permission to copy </source>
        <translation>No tienes permiso para copiar </translation>
    </message>
    <message>
        <source>The join link is not available</source>
        <translation>El link de invitación no está disponible</translation>
    </message>
    <message>
        <source>You do not have permission to join this link</source>
        <translation>No tienes permiso para unirte con este link</translation>
    </message>
    <message>
        <source>You do not have permission to revoke this access</source>
        <translation>No tienes permiso para revocar este acceso</translation>
    </message>
    <message>
        <source>Error in action </source>
        <translation>Error en la acción </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer could not be shut down</source>
        <translation>No se ha podido apagar el equipo</translation>
    </message>
    <message>
        <source>Email address set successfully</source>
        <translation>Dirección de correo guardada correctamente</translation>
    </message>
    <message>
        <source>SMTP email notifications enabled successfully</source>
        <translation>Notificaciones por correo SMTP activadas correctamente</translation>
    </message>
    <message>
        <source>SMTP email notifications disabled successfully</source>
        <translation>Notificaciones por correo SMTP desactivadas correctamente</translation>
    </message>
    <message>
        <source>The application data has been successfully cleaned</source>
        <translation>Los datos de la aplicación se han limpiado correctamente</translation>
    </message>
    <message>
        <source>The application data could not be cleaned</source>
        <translation>No se han podido limpiar los datos de la aplicación</translation>
    </message>
    <message>
        <source>Logger enabled successfully</source>
        <translation>Registro activado correctamente</translation>
    </message>
    <message>
        <source>Logger disabled successfully</source>
        <translation>Registro desactivado correctamente</translation>
    </message>
    <message>
        <source>Autostart is enabled</source>
        <translation>El inicio automático está activado</translation>
    </message>
    <message>
        <source>Autostart is disabled</source>
        <translation>El inicio automático está desactivado</translation>
    </message>
    <message>
        <source>Autostart could not be changed</source>
        <translation>No se ha podido cambiar el inicio automático</translation>
    </message>
    <message>
        <source>Text copied to clipboard</source>
        <translation>Texto copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>ServiceDrawer</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Your shield against ransomware: encrypted backups on all your devices.</source>
        <translation>Tu escudo contra el ransomware: backups cifrados en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Mi nube</translation>
    </message>
    <message>
        <source>Your secure storage space in the cloud, with Shared Drives and Secret Spaces.</source>
        <translation>Tu almacenamiento seguro en la nube, con Unidades Compartidas y Espacios Privados.</translation>
    </message>
    <message>
        <source>Secure synchronization and online editing, with your favourite programs.</source>
        <translation>Sincronización segura y edición en línea, con tus programas favoritos.</translation>
    </message>
    <message>
        <source>Velmo is the email manager that puts privacy at the centre.</source>
        <translation>Velmo es el gestor de correo que pone la privacidad en el centro.</translation>
    </message>
    <message>
        <source>Encrypt and send up to 5GB of files and folders, free of charge.</source>
        <translation>Cifra y envía gratis hasta 5GB de ficheros y carpetas.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
</context>
</TS>
