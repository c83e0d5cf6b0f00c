<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AccessPanel</name>
    <message>
        <source>Nothing to show</source>
        <translation>Nada que mostrar</translation>
    </message>
</context>
<context>
    <name>AccountLogDrawer</name>
    <message>
        <source>Account log</source>
        <translation>Registro de la cuenta</translation>
    </message>
    <message>
        <source>The account log is a security parameter that gives you traceability over the events and changes that happen in your account.</source>
        <translation>El registro de la cuenta es una medida de seguridad que te permite seguir los eventos y cambios que ocurren en tu cuenta.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Nothing has been logged yet</source>
        <translation>Todavía no se ha registrado nada</translation>
    </message>
    <message>
        <source>Unknown node name</source>
        <translation>Elemento desconocido</translation>
    </message>
    <message>
        <source>Get log event information</source>
        <translation>Ver los detalles del evento</translation>
    </message>
    <message>
        <source>Load more logs</source>
        <translation>Cargar más eventos</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>Invoice-</source>
        <translation>Factura-</translation>
    </message>
    <message>
        <source>Invoice id is not valid</source>
        <translation>El identificador de la factura no es válido</translation>
    </message>
    <message>
        <source>Invoice downloaded successfully</source>
        <translation>Factura descargada correctamente</translation>
    </message>
    <message>
        <source>Invoicing information updated successfully</source>
        <translation>Datos de facturación actualizados correctamente</translation>
    </message>
    <message>
        <source>Payment method removed successfully</source>
        <translation>Método de pago eliminado correctamente</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DESCARGA</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>CAMBIO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>BORRADO</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>TRASLADO</translation>
    </message>
    <message>
        <source> (%1 ago)</source>
        <translation> (hace %1)</translation>
    </message>
    <message>
        <source> (in </source>
        <translation> (en </translation>
    </message>
    <message>
        <source>Crypto scheme set successfully</source>
        <translation>Cifrado configurado correctamente</translation>
    </message>
    <message>
        <source>The recovery key is not correct. Please, download it to a safe place.</source>
        <translation>La clave de recuperación no es correcta. Descárgala y guárdala en un lugar seguro.</translation>
    </message>
    <message>
        <source>Your recovery key has been successfully validated</source>
        <translation>Tu clave de recuperación se ha validado correctamente</translation>
    </message>
    <message>
        <source>Proxy set successfully</source>
        <translation>Proxy configurado correctamente</translation>
    </message>
    <message>
        <source>Auth Proxy set successfully</source>
        <translation>Proxy con autenticación configurado correctamente</translation>
    </message>
    <message>
        <source>Proxy removed successfully</source>
        <translation>Proxy eliminado correctamente</translation>
    </message>
    <message>
        <source>Bandwith is not valid</source>
        <translation>El ancho de banda no es válido</translation>
    </message>
    <message>
        <source>Bandwidth set successfully</source>
        <translation>Ancho de banda configurado correctamente</translation>
    </message>
    <message>
        <source>Error in action REVOKE_ACCESS: Invalid id</source>
        <translation>Error en la acción REVOKE_ACCESS: identificador no válido</translation>
    </message>
    <message>
        <source>Access has been successfully revoked</source>
        <translation>El acceso se ha revocado correctamente</translation>
    </message>
    <message>
        <source>Error in action SET_ACCESS_LEVEL: Invalid id</source>
        <translation>Error en la acción SET_ACCESS_LEVEL: identificador no válido</translation>
    </message>
    <message>
        <source>Access level updated successfully</source>
        <translation>Nivel de acceso actualizado correctamente</translation>
    </message>
    <message>
        <source>Error in action CREATE_JOIN_LINK_BY_CONTACT: Invalid id</source>
        <translation>Error en la acción CREATE_JOIN_LINK_BY_CONTACT: identificador no válido</translation>
    </message>
    <message>
        <source>Error in action ADD_CONTACT: Invalid id</source>
        <translation>Error en la acción ADD_CONTACT: identificador no válido</translation>
    </message>
    <message>
        <source>The contact has been added successfully</source>
        <translation>El contacto se ha añadido correctamente</translation>
    </message>
    <message>
        <source>Error in action REMOVE_CONTACT: Invalid id</source>
        <translation>Error en la acción REMOVE_CONTACT: identificador no válido</translation>
    </message>
    <message>
        <source>The contact has been deleted successfully</source>
        <translation>El contacto se ha eliminado correctamente</translation>
    </message>
</context>
<context>
    <name>AccountPopups</name>
    <message>
        <source>Paste your Recovery Key here...</source>
        <translation>Pega aquí tu clave de recuperación...</translation>
    </message>
    <message>
        <source>Share account</source>
        <translation>Compartir cuenta</translation>
    </message>
    <message>
        <source>This link allows you to share your account with other Corvane users. You can use this link to let other users share Shared Drives with you.</source>
        <translation>Este enlace te permite compartir tu cuenta con otros usuarios de Corvane. Con él podrán compartir unidades contigo.</translation>
    </message>
    <message>
        <source>Go to link</source>
        <translation>Ir al enlace</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Download recovery key</source>
        <translation>Descargar la clave de recuperación</translation>
    </message>
    <message>
        <source>The recovery key allows you to access your account if you lose your password. Download the document to your computer and keep it in a safe place. If you do not want to see this panel each time the app is opened, please paste your Recovery Key here below:</source>
        <translation>La clave de recuperación te permite acceder a tu cuenta si pierdes la contraseña. Descarga el documento en tu ordenador y guárdalo en un lugar seguro. Si no quieres ver este panel cada vez que abras la aplicación, pega tu clave de recuperación aquí debajo:</translation>
    </message>
    <message>
        <source>Validate key</source>
        <translation>Validar clave</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>AccountSummary</name>
    <message>
        <source>Suscription</source>
        <translation>Suscripción</translation>
    </message>
    <message>
        <source>Monthly Suscription</source>
        <translation>Suscripción mensual</translation>
    </message>
    <message>
        <source>Annual Suscription</source>
        <translation>Suscripción anual</translation>
    </message>
    <message>
        <source>Credit Status</source>
        <translation>Estado del crédito</translation>
    </message>
    <message>
        <source>Renew Time</source>
        <translation>Fecha de renovación</translation>
    </message>
    <message>
        <source>Get invoices</source>
        <translation>Ver facturas</translation>
    </message>
</context>
<context>
    <name>AuthorizationPopups</name>
    <message>
        <source>Authorize Local Access</source>
        <translation>Autorizar el acceso local</translation>
    </message>
    <message>
        <source>On MacOS devices, it is necessary to grant access to the local disk in order to display the local file explorer. Please select the path you wish to allow.</source>
        <translation>En los dispositivos MacOS es necesario conceder acceso al disco local para mostrar el explorador de archivos. Selecciona la ruta que quieres permitir.</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Authorize this folder</source>
        <translation>Autorizar esta carpeta</translation>
    </message>
    <message>
        <source>Path authorization mismatch</source>
        <translation>La ruta autorizada no coincide</translation>
    </message>
    <message>
        <source>It seems you are trying to authorize a path other than the default path pre-selected for this device. Are you sure you want to continue?</source>
        <translation>Parece que intentas autorizar una ruta distinta de la preseleccionada para este dispositivo. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorizar</translation>
    </message>
</context>
<context>
    <name>BackupDetails</name>
    <message>
        <source>Browse</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>Download report</source>
        <translation>Descargar informe</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Shutdown enabled</source>
        <translation>Apagado activado</translation>
    </message>
    <message>
        <source>Shutdown disabled</source>
        <translation>Apagado desactivado</translation>
    </message>
    <message>
        <source>Folder: </source>
        <translation>Carpeta: </translation>
    </message>
    <message>
        <source>Cron expression: </source>
        <translation>Expresión cron: </translation>
    </message>
    <message>
        <source>Retention policy: </source>
        <translation>Política de retención: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Fecha: </translation>
    </message>
</context>
<context>
    <name>BackupDrawer</name>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Modify Backup</source>
        <translation>Modificar backup</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Crear backup</translation>
    </message>
    <message>
        <source>Backup path...</source>
        <translation>Ruta del backup...</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Backup name...</source>
        <translation>Nombre del backup...</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Cron expression...</source>
        <translation>Expresión cron...</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Start date...</source>
        <translation>Fecha de inicio...</translation>
    </message>
    <message>
        <source>Select date...</source>
        <translation>Elegir fecha...</translation>
    </message>
    <message>
        <source>Start immediately</source>
        <translation>Empezar ahora</translation>
    </message>
    <message>
        <source>Shutdown after backup</source>
        <translation>Apagar tras el backup</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Política de retención</translation>
    </message>
    <message>
        <source>The retention policy defines how many snapshots you want to keep in the cloud. We will always give priority to the correct snapshots. A value of 0 means &quot;No limit&quot;.</source>
        <translation>La política de retención indica cuántas instantáneas quieres conservar en la nube. Siempre daremos prioridad a las correctas. El valor 0 significa «Sin límite».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup this folder</source>
        <translation>Hacer backup de esta carpeta</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Elegir fecha</translation>
    </message>
</context>
<context>
    <name>BackupFilter</name>
    <message>
        <source>Filter by device: </source>
        <translation>Filtro por dispositivo: </translation>
    </message>
    <message>
        <source>Filter by date: </source>
        <translation>Filtro por fecha: </translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Selecciona el dispositivo</translation>
    </message>
    <message>
        <source>Select the specific device to check its backup schedule.</source>
        <translation>Selecciona un dispositivo para consultar la programación de sus backups.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>BackupManager</name>
    <message>
        <source>Error in action CREATE_BACKUP: Invalid cron expression</source>
        <translation>Error en la acción CREATE_BACKUP: expresión cron no válida</translation>
    </message>
    <message>
        <source>Error in action MODIFY_BACKUP: Invalid Id</source>
        <translation>Error en la acción MODIFY_BACKUP: id no válido</translation>
    </message>
    <message>
        <source>Error in action MODIFY_BACKUP: Invalid cron expression</source>
        <translation>Error en la acción MODIFY_BACKUP: expresión cron no válida</translation>
    </message>
    <message>
        <source> successfully modified</source>
        <translation> modificado correctamente</translation>
    </message>
    <message>
        <source>Error in action DELETE_BACKUP: Invalid Id</source>
        <translation>Error en la acción DELETE_BACKUP: id no válido</translation>
    </message>
    <message>
        <source> successfully deleted</source>
        <translation> eliminado correctamente</translation>
    </message>
    <message>
        <source>Error in action DISABLE_BACKUP: Invalid Id</source>
        <translation>Error en la acción DISABLE_BACKUP: id no válido</translation>
    </message>
    <message>
        <source> successfully disabled</source>
        <translation> desactivado correctamente</translation>
    </message>
    <message>
        <source>Error in action ENABLE_BACKUP: Invalid Id</source>
        <translation>Error en la acción ENABLE_BACKUP: id no válido</translation>
    </message>
    <message>
        <source>Error in action UNBLOCK_BACKUP: Invalid Id</source>
        <translation>Error en la acción UNBLOCK_BACKUP: id no válido</translation>
    </message>
    <message>
        <source>Error in action AUTHORIZE_BACKUP: Invalid Id</source>
        <translation>Error en la acción AUTHORIZE_BACKUP: id no válido</translation>
    </message>
    <message>
        <source> successfully enabled and authorized</source>
        <translation> activado y autorizado correctamente</translation>
    </message>
    <message>
        <source>Error in action RUN_BACKUP: Invalid Id</source>
        <translation>Error en la acción RUN_BACKUP: id no válido</translation>
    </message>
    <message>
        <source> started</source>
        <translation> iniciado</translation>
    </message>
    <message>
        <source>Backup </source>
        <translation>Backup </translation>
    </message>
    <message>
        <source>Every second and every minute backups are not allowed</source>
        <translation>No se permiten backups cada segundo ni cada minuto</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>CORRECTA</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>CANCELADA</translation>
    </message>
    <message>
        <source>I/O ERROR</source>
        <translation>ERROR DE E/S</translation>
    </message>
    <message>
        <source>INCOMPLETE</source>
        <translation>INCOMPLETA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>Handle: </source>
        <translation>Identificador: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Cron expr.: </source>
        <translation>Expr. cron: </translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Dispositivo: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Ruta: </translation>
    </message>
    <message>
        <source>Start date: </source>
        <translation>Fecha de inicio: </translation>
    </message>
    <message>
        <source>Finish date: </source>
        <translation>Fecha de fin: </translation>
    </message>
    <message>
        <source>Files: </source>
        <translation>Archivos: </translation>
    </message>
    <message>
        <source> files</source>
        <translation> archivos</translation>
    </message>
    <message>
        <source>Folders: </source>
        <translation>Carpetas: </translation>
    </message>
    <message>
        <source> folders</source>
        <translation> carpetas</translation>
    </message>
    <message>
        <source>Errors: </source>
        <translation>Errores: </translation>
    </message>
    <message>
        <source> errors</source>
        <translation> errores</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Duración: </translation>
    </message>
    <message>
        <source>Remember that you can configure this and other alerts in your Corvane app. You can also check the status of your backups by </source>
        <translation>Recuerda que puedes configurar esta y otras alertas en tu aplicación Corvane. También puedes consultar el estado de tus backups </translation>
    </message>
    <message>
        <source>Logging In</source>
        <translation>iniciando sesión</translation>
    </message>
    <message>
        <source>Your backup </source>
        <translation>Tu backup </translation>
    </message>
    <message>
        <source> finished with errors: some files could not be uploaded (I/O Error)</source>
        <translation> ha terminado con errores: no se han podido subir algunos archivos (error de E/S)</translation>
    </message>
    <message>
        <source> finished successfully</source>
        <translation> ha terminado correctamente</translation>
    </message>
    <message>
        <source>Your backup report is ready.</source>
        <translation>El informe de tu backup está listo.</translation>
    </message>
    <message>
        <source> was completed with </source>
        <translation> ha terminado con </translation>
    </message>
    <message>
        <source> at </source>
        <translation> el </translation>
    </message>
    <message>
        <source>. This is the report of your backup.

</source>
        <translation>. Este es el informe de tu backup.

</translation>
    </message>
    <message>
        <source>We have also generated a report for you in PDF.

</source>
        <translation>También te hemos preparado un informe en PDF.

</translation>
    </message>
    <message>
        <source>Hello, </source>
        <translation>Hola, </translation>
    </message>
    <message>
        <source>Backup Report: </source>
        <translation>Informe de backup: </translation>
    </message>
    <message>
        <source>The backups you make at Corvane are encrypted with our end-to-end encryption technology, making it impossible for anyone accessing our servers, including us, to decrypt the contents of your backups without your account password, which is never sent to our servers.</source>
        <translation>Los backups que haces en Corvane se cifran con nuestra tecnología de cifrado de extremo a extremo. Nadie que acceda a nuestros servidores, ni siquiera nosotros, puede descifrar su contenido sin la contraseña de tu cuenta, que nunca se envía a nuestros servidores.</translation>
    </message>
    <message>
        <source>These files could not be uploaded (I/O Error)</source>
        <translation>No se han podido subir estos archivos (error de E/S)</translation>
    </message>
    <message>
        <source>Email sent to: </source>
        <translation>Correo enviado a: </translation>
    </message>
    <message>
        <source>SMTP error: Failed to connect to host</source>
        <translation>Error de SMTP: no se ha podido conectar con el servidor</translation>
    </message>
    <message>
        <source>SMTP error: Failed to login</source>
        <translation>Error de SMTP: no se ha podido iniciar sesión</translation>
    </message>
    <message>
        <source>SMTP error: Failed to send mail</source>
        <translation>Error de SMTP: no se ha podido enviar el correo</translation>
    </message>
    <message>
        <source>Shutdown enabled successfully</source>
        <translation>Apagado activado correctamente</translation>
    </message>
    <message>
        <source>Shutdown disabled successfully</source>
        <translation>Apagado desactivado correctamente</translation>
    </message>
    <message>
        <source>Backup removed from shutdown list</source>
        <translation>Backup quitado de la lista de apagado</translation>
    </message>
    <message>
        <source>Backup added to shutdown list</source>
        <translation>Backup añadido a la lista de apagado</translation>
    </message>
</context>
<context>
    <name>BackupPopups</name>
    <message>
        <source>Delete Backup</source>
        <translation>Eliminar backup</translation>
    </message>
    <message>
        <source>Deleting a backup means that all programming and files associated with this backup will be deleted. If you want to keep them, it is better to simply deactivate the backup. Are you sure you want to delete?</source>
        <translation>Al eliminar un backup se eliminan su programación y todos sus archivos. Si quieres conservarlos, es mejor desactivarlo. ¿Seguro que quieres eliminarlo?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Unblock Backup</source>
        <translation>Desbloquear backup</translation>
    </message>
    <message>
        <source>Please, select the local path to the backup to unblock it.</source>
        <translation>Selecciona la ruta local del backup para desbloquearlo.</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Unblock this folder</source>
        <translation>Desbloquear esta carpeta</translation>
    </message>
</context>
<context>
    <name>BackupsPage</name>
    <message>
        <source>Select device</source>
        <translation>Selecciona el dispositivo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>Notificaciones por email</translation>
    </message>
    <message>
        <source>Setup auto-shutdown</source>
        <translation>Configurar el apagado automático</translation>
    </message>
    <message>
        <source>Last Snapshots</source>
        <translation>Últimas instantáneas</translation>
    </message>
    <message>
        <source>Next Snapshots</source>
        <translation>Próximas instantáneas</translation>
    </message>
    <message>
        <source>New Backup</source>
        <translation>Nuevo backup</translation>
    </message>
    <message>
        <source>Last snapshots</source>
        <translation>Últimas instantáneas</translation>
    </message>
    <message>
        <source>Next snapshots</source>
        <translation>Próximas instantáneas</translation>
    </message>
    <message>
        <source>There are no snapshots to show.</source>
        <translation>No hay instantáneas que mostrar.</translation>
    </message>
    <message>
        <source>No backups have been set up yet. Click to create a new one.</source>
        <translation>Todavía no hay ningún backup. Haz clic para crear uno.</translation>
    </message>
    <message>
        <source>No backups have been set up yet.</source>
        <translation>Todavía no hay ningún backup.</translation>
    </message>
</context>
<context>
    <name>CalendarSheet</name>
    <message>
        <source>JAN</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>FEB</source>
        <translation>FEB</translation>
    </message>
    <message>
        <source>MAR</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>ABR</translation>
    </message>
    <message>
        <source>MAY</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>JUN</source>
        <translation>JUN</translation>
    </message>
    <message>
        <source>JUL</source>
        <translation>JUL</translation>
    </message>
    <message>
        <source>AUG</source>
        <translation>AGO</translation>
    </message>
    <message>
        <source>SEP</source>
        <translation>SEP</translation>
    </message>
    <message>
        <source>OCT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>NOV</source>
        <translation>NOV</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DIC</translation>
    </message>
</context>
<context>
    <name>ChangeAccessDrawer</name>
    <message>
        <source>Change access</source>
        <translation>Cambiar acceso</translation>
    </message>
    <message>
        <source>From this panel you can modify the access that this user has to your account. The read-only mode will not allow the user to make changes to the account, but it will allow them to view the information. An editor access gives the user full control over the account files.</source>
        <translation>Desde este panel puedes modificar el acceso de este usuario a tu cuenta. El modo de solo lectura le permite ver la información, pero no hacer cambios. El acceso de editor le da control total sobre los archivos de la cuenta.</translation>
    </message>
    <message>
        <source> has this access level: </source>
        <translation> tiene este nivel de acceso: </translation>
    </message>
</context>
<context>
    <name>ChildDrawer</name>
    <message>
        <source>SUCCESS</source>
        <translation>CORRECTA</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>CANCELADA</translation>
    </message>
    <message>
        <source>I/O ERROR</source>
        <translation>ERROR DE E/S</translation>
    </message>
    <message>
        <source>INCOMPLETE</source>
        <translation>INCOMPLETA</translation>
    </message>
    <message>
        <source>Tagging</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>CloudManager</name>
    <message>
        <source>NOT FOUND</source>
        <translation>NO ENCONTRADO</translation>
    </message>
    <message>
        <source>Please wait while we decrypt your data...</source>
        <translation>Espera mientras desciframos tus datos...</translation>
    </message>
    <message>
        <source>Shared Items</source>
        <translation>Elementos compartidos</translation>
    </message>
    <message>
        <source>Error in action %1: Invalid id</source>
        <translation>Error en la acción %1: id no válido</translation>
    </message>
    <message>
        <source>Corvane Link</source>
        <translation>Link de Corvane</translation>
    </message>
    <message>
        <source>Internet connection recovered</source>
        <translation>Conexión a Internet recuperada</translation>
    </message>
    <message>
        <source>Connection lost. Please, check your Internet connection and/or your proxy server settings</source>
        <translation>Se ha perdido la conexión. Revisa tu conexión a Internet y/o los ajustes de tu servidor proxy</translation>
    </message>
    <message>
        <source>Shared Drives</source>
        <translation>Unidades compartidas</translation>
    </message>
    <message>
        <source>Deleting nodes (pending: </source>
        <translation>Eliminando elementos (pendientes: </translation>
    </message>
    <message>
        <source>Folder </source>
        <translation>Carpeta </translation>
    </message>
    <message>
        <source> created successfully</source>
        <translation> creada correctamente</translation>
    </message>
    <message>
        <source>Nodes renamed successfully</source>
        <translation>Elementos renombrados correctamente</translation>
    </message>
    <message>
        <source>Device renamed successfully</source>
        <translation>Dispositivo renombrado correctamente</translation>
    </message>
    <message>
        <source>Copying nodes (pending: </source>
        <translation>Copiando elementos (pendientes: </translation>
    </message>
    <message>
        <source>Nodes copied successfully</source>
        <translation>Elementos copiados correctamente</translation>
    </message>
    <message>
        <source>Moving nodes (pending: </source>
        <translation>Moviendo elementos (pendientes: </translation>
    </message>
    <message>
        <source>Nodes moved successfully</source>
        <translation>Elementos movidos correctamente</translation>
    </message>
    <message>
        <source>Nodes deleted successfully</source>
        <translation>Elementos eliminados correctamente</translation>
    </message>
    <message>
        <source>tagged successfully</source>
        <translation>etiquetado correctamente</translation>
    </message>
    <message>
        <source>The hashes match</source>
        <translation>Los hashes coinciden</translation>
    </message>
    <message>
        <source>The hashes do not match</source>
        <translation>Los hashes no coinciden</translation>
    </message>
    <message>
        <source>Cloud Drive</source>
        <translation>Mi unidad</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementos compartidos</translation>
    </message>
    <message>
        <source>Nodes uploaded successfully</source>
        <translation>Elementos subidos correctamente</translation>
    </message>
    <message>
        <source>Download finished successfully</source>
        <translation>Descarga finalizada correctamente</translation>
    </message>
    <message>
        <source>It is not allowed to sync a network folder</source>
        <translation>No se permite sincronizar una carpeta de red</translation>
    </message>
    <message>
        <source>Synchronized editing is only allowed for files up to 500Mb</source>
        <translation>La edición sincronizada solo admite archivos de hasta 500Mb</translation>
    </message>
    <message>
        <source>The file will open when it has finished downloading. Your changes will be synchronized once every minute.</source>
        <translation>El archivo se abrirá cuando termine de descargarse. Tus cambios se sincronizarán una vez por minuto.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be uploaded</source>
        <translation>No se han podido subir los cambios de %1</translation>
    </message>
    <message>
        <source>Delete: </source>
        <translation>Eliminar: </translation>
    </message>
    <message>
        <source>Rename: </source>
        <translation>Renombrar: </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Añadir: </translation>
    </message>
    <message>
        <source>Starting sync...</source>
        <translation>Iniciando la sincronización...</translation>
    </message>
    <message>
        <source>Unsync error: Invalid id</source>
        <translation>Error al desincronizar: identificador no válido</translation>
    </message>
    <message>
        <source>Folder unsynchronized successfully</source>
        <translation>Carpeta desincronizada correctamente</translation>
    </message>
    <message>
        <source>The folder %1 could not be fully synchronized</source>
        <translation>No se ha podido sincronizar por completo la carpeta %1</translation>
    </message>
    <message>
        <source>Local path authorized successfully</source>
        <translation>Ruta local autorizada correctamente</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>No se ha podido copiar</translation>
    </message>
    <message>
        <source>Copy failed: cannot create target directory</source>
        <translation>No se ha podido copiar: no se puede crear la carpeta de destino</translation>
    </message>
    <message>
        <source>Local folder created successfully</source>
        <translation>Carpeta local creada correctamente</translation>
    </message>
    <message>
        <source>Local folder already exists</source>
        <translation>La carpeta local ya existe</translation>
    </message>
    <message>
        <source>The local folder could not be created</source>
        <translation>No se ha podido crear la carpeta local</translation>
    </message>
    <message>
        <source>Node has been renamed successfully</source>
        <translation>El elemento se ha renombrado correctamente</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>No se ha podido renombrar</translation>
    </message>
    <message>
        <source>Nodes have been moved successfully</source>
        <translation>Los elementos se han movido correctamente</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>No se ha podido mover</translation>
    </message>
    <message>
        <source>Nodes have been copied successfully</source>
        <translation>Los elementos se han copiado correctamente</translation>
    </message>
    <message>
        <source>Nodes have been deleted successfully</source>
        <translation>Los elementos se han eliminado correctamente</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>No se ha podido eliminar</translation>
    </message>
    <message>
        <source>Drive shared successfully</source>
        <translation>Unidad compartida correctamente</translation>
    </message>
    <message>
        <source>Drive unshared successfully</source>
        <translation>La unidad ha dejado de compartirse</translation>
    </message>
    <message>
        <source>Link deleted successfully</source>
        <translation>Enlace eliminado correctamente</translation>
    </message>
    <message>
        <source>Link downloaded successfully</source>
        <translation>Enlace descargado correctamente</translation>
    </message>
    <message>
        <source>Corvane is a service platform based on a secure cloud with end-to-end encryption. Therefore it is impossible for us or anyone else who might log into our systems to access your account data without your password, which is never sent to our servers. This provides an extremely high level of security and privacy. However, it also means that if you forget your account password, we cannot help you recover it. The recovery key contained in this document will allow you to access your account in case you forget your password.</source>
        <translation>Corvane es una plataforma de servicios basada en una nube segura con cifrado de extremo a extremo. Por eso ni nosotros ni nadie que pudiera entrar en nuestros sistemas puede acceder a los datos de tu cuenta sin tu contraseña, que nunca se envía a nuestros servidores. Esto ofrece un nivel de seguridad y privacidad muy alto. Sin embargo, también significa que, si olvidas la contraseña de tu cuenta, no podremos ayudarte a recuperarla. La clave de recuperación de este documento te permitirá acceder a tu cuenta si olvidas la contraseña.</translation>
    </message>
    <message>
        <source>Corvane is a service platform based on a secure cloud with end-to-end encryption. For that reason it is impossible, both for us and for anyone who could get into our systems, to access the data in your private space without the password of that space, which is never sent to our servers This provides an extremely high level of security and privacy. However, it also means that if you forget your private space password, we cannot help you recover it. The recovery key contained in this document will allow you to access your private space in case you forget your password.</source>
        <translation>Corvane es una plataforma de servicios basada en una nube segura con cifrado de extremo a extremo. Por eso ni nosotros ni nadie que pudiera entrar en nuestros sistemas puede acceder a los datos de tu espacio privado sin su contraseña, que nunca se envía a nuestros servidores. Esto ofrece un nivel de seguridad y privacidad muy alto. Sin embargo, también significa que, si olvidas la contraseña de tu espacio privado, no podremos ayudarte a recuperarla. La clave de recuperación de este documento te permitirá acceder a tu espacio privado si olvidas la contraseña.</translation>
    </message>
    <message>
        <source>RECOVERY KEY</source>
        <translation>CLAVE DE RECUPERACIÓN</translation>
    </message>
    <message>
        <source>User Recovery Key</source>
        <translation>Clave de recuperación de usuario</translation>
    </message>
    <message>
        <source>Secret Space Recovery Key: </source>
        <translation>Clave de recuperación del espacio secreto: </translation>
    </message>
    <message>
        <source>Secret Spaces</source>
        <translation>Espacios secretos</translation>
    </message>
    <message>
        <source>The name must not include special characters</source>
        <translation>El nombre no puede incluir caracteres especiales</translation>
    </message>
    <message>
        <source>Shared drive </source>
        <translation>Unidad compartida </translation>
    </message>
    <message>
        <source>Shared drives archived successfully</source>
        <translation>Unidades compartidas archivadas correctamente</translation>
    </message>
    <message>
        <source>Shared drives unarchived successfully</source>
        <translation>Unidades compartidas desarchivadas correctamente</translation>
    </message>
    <message>
        <source>Shared drives nested successfully</source>
        <translation>Unidades compartidas anidadas correctamente</translation>
    </message>
    <message>
        <source>Shared drives unnested successfully</source>
        <translation>Unidades compartidas desanidadas correctamente</translation>
    </message>
    <message>
        <source>The folder %1 is not being synchronized because one of its disks is not mounted</source>
        <translation>La carpeta %1 no se está sincronizando porque uno de sus discos no está montado</translation>
    </message>
    <message>
        <source>The changes that could not be uploaded are kept in %1</source>
        <translation>Los cambios que no se pudieron subir se guardan en %1</translation>
    </message>
</context>
<context>
    <name>CloudNavigator</name>
    <message>
        <source>Cloud Drive</source>
        <translation>Mi unidad</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Shared Drives</source>
        <translation>Unidades compartidas</translation>
    </message>
    <message>
        <source>Secret Spaces</source>
        <translation>Espacios secretos</translation>
    </message>
    <message>
        <source>Corvane Link</source>
        <translation>Link de Corvane</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>Local PC</source>
        <translation>PC local</translation>
    </message>
</context>
<context>
    <name>CloudPanel</name>
    <message>
        <source>Showing only &lt;font color=&quot;#0040ff&quot;&gt;Untagged&lt;/font&gt; items</source>
        <translation>Mostrando solo elementos &lt;font color=&quot;#0040ff&quot;&gt;sin etiqueta&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Showing items by tag: </source>
        <translation>Mostrando elementos con la etiqueta: </translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Go to parent</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Tag filter</source>
        <translation>Filtrar por etiqueta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Click here to show item options...</source>
        <translation>Haz clic aquí para ver las opciones...</translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation>Estado de sincronización</translation>
    </message>
    <message>
        <source>Click here to open a new secret space...</source>
        <translation>Haz clic aquí para abrir un espacio secreto...</translation>
    </message>
    <message>
        <source>My drives</source>
        <translation>Mis unidades</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Compartidas conmigo</translation>
    </message>
    <message>
        <source>Archived drives</source>
        <translation>Unidades archivadas</translation>
    </message>
</context>
<context>
    <name>CollaborationLinks</name>
    <message>
        <source>Collaboration links</source>
        <translation>Enlaces de colaboración</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Read-only collaboration link...</source>
        <translation>Enlace de solo lectura...</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Editor collaboration link...</source>
        <translation>Enlace de edición...</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Crear enlace</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Compartir enlace</translation>
    </message>
    <message>
        <source>Delete link</source>
        <translation>Eliminar enlace</translation>
    </message>
</context>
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
    <message>
        <source>Untagged</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Confidencial</translation>
    </message>
    <message>
        <source>Highly Confidential</source>
        <translation>Muy confidencial</translation>
    </message>
</context>
<context>
    <name>ContactManager</name>
    <message>
        <source>Inbox deleted successfully</source>
        <translation>Buzón de entrada eliminado correctamente</translation>
    </message>
    <message>
        <source>Inbox renamed successfully</source>
        <translation>Buzón de entrada renombrado correctamente</translation>
    </message>
    <message>
        <source>Record deleted successfully</source>
        <translation>Registro eliminado correctamente</translation>
    </message>
    <message>
        <source>Record renamed successfully</source>
        <translation>Registro renombrado correctamente</translation>
    </message>
    <message>
        <source>Contact deleted successfully</source>
        <translation>Contacto eliminado correctamente</translation>
    </message>
    <message>
        <source>Contact renamed successfully</source>
        <translation>Contacto renombrado correctamente</translation>
    </message>
    <message>
        <source>Outbox deleted successfully</source>
        <translation>Buzón de salida eliminado correctamente</translation>
    </message>
    <message>
        <source>Outbox renamed successfully</source>
        <translation>Buzón de salida renombrado correctamente</translation>
    </message>
    <message>
        <source>Error in action %1: Invalid id</source>
        <translation>Error en la acción %1: id no válido</translation>
    </message>
    <message>
        <source>New velmo from: </source>
        <translation>Nuevo Velmo de: </translation>
    </message>
    <message>
        <source>Inbox created successfully</source>
        <translation>Buzón de entrada creado correctamente</translation>
    </message>
    <message>
        <source>Outbox created successfully</source>
        <translation>Buzón de salida creado correctamente</translation>
    </message>
    <message>
        <source>The contact has been added successfully</source>
        <translation>El contacto se ha añadido correctamente</translation>
    </message>
    <message>
        <source>Velmo receipt: </source>
        <translation>Recibo de Velmo: </translation>
    </message>
    <message>
        <source>The velmos you send with Corvane are encrypted with our end-to-end encryption technology, making it impossible for anyone accessing our servers, including us, to decrypt the content of your messages without your account password, which is never sent to our servers.</source>
        <translation>Los velmos que envías con Corvane se cifran con nuestra tecnología de cifrado de extremo a extremo: nadie que acceda a nuestros servidores, ni siquiera nosotros, puede descifrar el contenido de tus mensajes sin la contraseña de tu cuenta, que nunca se envía a nuestros servidores.</translation>
    </message>
    <message>
        <source>RECORD LINK</source>
        <translation>ENLACE DEL REGISTRO</translation>
    </message>
    <message>
        <source>Sender: </source>
        <translation>Remitente: </translation>
    </message>
    <message>
        <source>Inbox: </source>
        <translation>Buzón: </translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Asunto: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>File count: </source>
        <translation>Archivos: </translation>
    </message>
    <message>
        <source>Files sent and hashes</source>
        <translation>Archivos enviados y sus hashes</translation>
    </message>
    <message>
        <source>receipt-</source>
        <translation>recibo-</translation>
    </message>
    <message>
        <source>Nodes deleted successfully</source>
        <translation>Elementos eliminados correctamente</translation>
    </message>
    <message>
        <source>Deleting nodes (pending: %1)</source>
        <translation>Eliminando nodos (pendientes: %1)</translation>
    </message>
    <message>
        <source>The requested outbox is no longer available. Ask your contact for a new outbox link.</source>
        <translation>El buzón de salida ya no está disponible. Pide a tu contacto un enlace nuevo.</translation>
    </message>
    <message>
        <source>Velmo sending started...</source>
        <translation>Ha comenzado el envío del Velmo...</translation>
    </message>
    <message>
        <source>Error in action SEND: create an inbox to store replies</source>
        <translation>Error en la acción SEND: crea un buzón de entrada para guardar las respuestas</translation>
    </message>
    <message>
        <source>Uploading files to your velmo... You can check the file sending progress in the Transfers section.</source>
        <translation>Subiendo archivos a tu velmo... Puedes ver el progreso en la sección Procesos.</translation>
    </message>
    <message>
        <source>Error in action UPLOAD_TO_RECORD: Invalid file list</source>
        <translation>Error en la acción UPLOAD_TO_RECORD: lista de archivos no válida</translation>
    </message>
    <message>
        <source>Velmo sent successfully</source>
        <translation>Velmo enviado correctamente</translation>
    </message>
</context>
<context>
    <name>ContactsDrawer</name>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Contacts allow you to share drives, send velmos and grant access much more easily. Add other Corvane accounts to your contact list to start collaborating in just one click!</source>
        <translation>Los contactos te permiten compartir unidades, enviar velmos y dar acceso con mucha más facilidad. ¡Añade otras cuentas de Corvane a tu lista para colaborar con un solo clic!</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>Lista de contactos</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Aún no hay contactos</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>Create new contact</source>
        <translation>Crear un contacto</translation>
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
    <name>CreateContactDrawer</name>
    <message>
        <source>Error in action ADD_CONTACT: Invalid id or link</source>
        <translation>Error en la acción ADD_CONTACT: id o enlace no válido</translation>
    </message>
    <message>
        <source>Create new contact</source>
        <translation>Crear un contacto</translation>
    </message>
    <message>
        <source>This feature allows you to add contacts to simplify other functions such as granting access to your account, sending velmos or sharing drives. To add a contact you will need to know their account id or account link. You will find this code in the top menu of the application or in this panel, in the section &quot;I want to share my account&quot;. For example, as you can see, your account id is: </source>
        <translation>Añadir contactos simplifica otras funciones, como dar acceso a tu cuenta, enviar velmos o compartir unidades. Para añadir un contacto necesitas el id o el enlace de su cuenta. Este código está en el menú superior de la aplicación y en este panel, en la sección &quot;Quiero compartir mi cuenta&quot;. Por ejemplo, el id de tu cuenta es: </translation>
    </message>
    <message>
        <source>Ask your contact for their account id or link and paste it here below.</source>
        <translation>Pide a tu contacto el id o el enlace de su cuenta y pégalo aquí debajo.</translation>
    </message>
    <message>
        <source>Contact data</source>
        <translation>Datos del contacto</translation>
    </message>
    <message>
        <source>Contact account handle or contact link</source>
        <translation>Id o enlace de la cuenta del contacto</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>Nombre del contacto</translation>
    </message>
    <message>
        <source>I want to share my account</source>
        <translation>Quiero compartir mi cuenta</translation>
    </message>
    <message>
        <source>This is your account link. Copy and share it with your contacts so they can add you to their contact list.</source>
        <translation>Este es el enlace de tu cuenta. Cópialo y compártelo con tus contactos para que puedan añadirte a su lista.</translation>
    </message>
    <message>
        <source>Copy my account link</source>
        <translation>Copiar mi enlace</translation>
    </message>
</context>
<context>
    <name>CreateInboxDrawer</name>
    <message>
        <source>Create new inbox</source>
        <translation>Crear un buzón de entrada</translation>
    </message>
    <message>
        <source>Inboxes allow you to organize your records and manage your threads.</source>
        <translation>Los buzones de entrada te permiten organizar tus registros y gestionar tus hilos.</translation>
    </message>
    <message>
        <source>Inbox data</source>
        <translation>Datos del buzón</translation>
    </message>
    <message>
        <source>Inbox name...</source>
        <translation>Nombre del buzón...</translation>
    </message>
    <message>
        <source>Inbox description...</source>
        <translation>Descripción del buzón...</translation>
    </message>
    <message>
        <source>Create inbox</source>
        <translation>Crear buzón</translation>
    </message>
</context>
<context>
    <name>CreateOutboxDrawer</name>
    <message>
        <source>Add outbox</source>
        <translation>Añadir buzón de salida</translation>
    </message>
    <message>
        <source>Outboxes allow you to communicate easily with your contacts. To add an outbox, give it a name and paste the link your contact gave you.</source>
        <translation>Los buzones de salida te permiten comunicarte fácilmente con tus contactos. Para añadir uno, dale un nombre y pega el enlace que te dio tu contacto.</translation>
    </message>
    <message>
        <source>Outbox data</source>
        <translation>Datos del buzón de salida</translation>
    </message>
    <message>
        <source>Outbox name...</source>
        <translation>Nombre del buzón de salida...</translation>
    </message>
    <message>
        <source>It looks like this outbox belongs to a user who is not in your contact list. Do you want to add the new contact? Enter their name here: </source>
        <translation>Parece que este buzón es de alguien que no está en tu lista de contactos. ¿Quieres añadirlo? Escribe aquí su nombre: </translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup Date</source>
        <translation>Fecha del backup</translation>
    </message>
    <message>
        <source>Backup Time</source>
        <translation>Hora del backup</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DeletePopups</name>
    <message>
        <source>Are you sure you want to remove %1 node(s)?</source>
        <translation>¿Seguro que quieres eliminar %1 elemento(s)?</translation>
    </message>
    <message>
        <source>Delete versions</source>
        <translation>Eliminar versiones</translation>
    </message>
    <message>
        <source>Some items seem to contain multiple versions, what do you want to delete?</source>
        <translation>Algunos elementos tienen varias versiones, ¿qué quieres eliminar?</translation>
    </message>
    <message>
        <source>All versions</source>
        <translation>Todas las versiones</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>Delete node</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DevicePopups</name>
    <message>
        <source>New device...</source>
        <translation>Nuevo dispositivo...</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Selecciona el dispositivo</translation>
    </message>
    <message>
        <source>You have successfully logged in to the account: </source>
        <translation>Has iniciado sesión en la cuenta: </translation>
    </message>
    <message>
        <source>Use the device selector to select an existing device, or create a new one by clicking on the button below.</source>
        <translation>Usa el selector para elegir un dispositivo existente, o crea uno nuevo con el botón de abajo.</translation>
    </message>
    <message>
        <source>Use the device selector to select an existing device.</source>
        <translation>Usa el selector para elegir un dispositivo existente.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Create new...</source>
        <translation>Crear nuevo...</translation>
    </message>
    <message>
        <source>Create new device</source>
        <translation>Crear un dispositivo</translation>
    </message>
    <message>
        <source>Type a new name to create a new device.</source>
        <translation>Escribe un nombre para crear un dispositivo nuevo.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Device already exists</source>
        <translation>El dispositivo ya existe</translation>
    </message>
    <message>
        <source>The device name you have used matches the name of a device you have already created. Do you want to use this device?</source>
        <translation>El nombre que has escrito coincide con el de un dispositivo que ya habías creado. ¿Quieres usar ese dispositivo?</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Download here</source>
        <translation>Descargar aquí</translation>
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
    <name>EditPopups</name>
    <message>
        <source>It is not possible to edit files of sync-folders online. To synchronize the changes, edit the file locally.</source>
        <translation>No es posible editar en línea los archivos de una carpeta sincronizada. Para sincronizar los cambios, edita el archivo localmente.</translation>
    </message>
    <message>
        <source>File sync in progress</source>
        <translation>Sincronización del archivo en curso</translation>
    </message>
    <message>
        <source>You are trying to download a file that is synchronizing. If you download the file again, your previous changes will be lost. Are you sure you want to continue?</source>
        <translation>Intentas descargar un archivo que se está sincronizando. Si lo descargas de nuevo, perderás tus cambios anteriores. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>File editing</source>
        <translation>Edición de archivos</translation>
    </message>
    <message>
        <source>Your file will be downloaded and opened from a temporary folder on your computer. Only files up to 500Mb are allowed to be edited.</source>
        <translation>Tu archivo se descargará y se abrirá desde una carpeta temporal de tu ordenador. Solo se pueden editar archivos de hasta 500Mb.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>GrantedAccessPanel</name>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Granted accesses</source>
        <translation>Accesos concedidos</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>Tu usuario</translation>
    </message>
    <message>
        <source>Users with access to the current account</source>
        <translation>Usuarios con acceso a la cuenta actual</translation>
    </message>
    <message>
        <source>Revoke my own access</source>
        <translation>Revocar mi propio acceso</translation>
    </message>
    <message>
        <source>Change access</source>
        <translation>Cambiar acceso</translation>
    </message>
    <message>
        <source>Revoke access</source>
        <translation>Revocar acceso</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>You are currently logged as a guest in one of your associated accounts. In order to see the full list of users with access to this account, you must be logged in as the account administrator.</source>
        <translation>Has entrado como invitado en una de tus cuentas asociadas. Para ver la lista completa de usuarios con acceso a esta cuenta, debes iniciar sesión como su administrador.</translation>
    </message>
    <message>
        <source>Enter an email address or select a contact to give access to this account</source>
        <translation>Escribe un correo electrónico o elige un contacto para darle acceso a esta cuenta</translation>
    </message>
    <message>
        <source>Create join link</source>
        <translation>Crear invitación</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Join link created</source>
        <translation>Enlace de invitación creado</translation>
    </message>
    <message>
        <source>The access link has been successfully created. Share it with </source>
        <translation>El enlace de acceso se ha creado correctamente. Compártelo con </translation>
    </message>
    <message>
        <source> to give them access to your account.</source>
        <translation> para darle acceso a tu cuenta.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Abrir enlace</translation>
    </message>
</context>
<context>
    <name>InvoicesDrawer</name>
    <message>
        <source>Invoices</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>There are no invoices yet</source>
        <translation>Todavía no hay facturas</translation>
    </message>
    <message>
        <source>Download: </source>
        <translation>Descargar: </translation>
    </message>
    <message>
        <source>Download here</source>
        <translation>Descargar aquí</translation>
    </message>
</context>
<context>
    <name>InvoicingDrawer</name>
    <message>
        <source>CREDIT CARD</source>
        <translation>TARJETA DE CRÉDITO</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>TRANSFERENCIA</translation>
    </message>
    <message>
        <source>DIRECT DEBIT</source>
        <translation>DOMICILIACIÓN</translation>
    </message>
    <message>
        <source>RESELLER CODE</source>
        <translation>CÓDIGO DE DISTRIBUIDOR</translation>
    </message>
    <message>
        <source>SELF-HOSTED</source>
        <translation>AUTOGESTIONADO</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>INCORRECTO</translation>
    </message>
    <message>
        <source>Invoicing information</source>
        <translation>Datos de facturación</translation>
    </message>
    <message>
        <source>In this panel you can configure the invoicing information of your account.</source>
        <translation>En este panel puedes configurar los datos de facturación de tu cuenta.</translation>
    </message>
    <message>
        <source>Full name or company name</source>
        <translation>Nombre completo o razón social</translation>
    </message>
    <message>
        <source>DNI / NIF</source>
        <translation>DNI / NIF</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Line 2 of the address (optional)</source>
        <translation>Segunda línea de la dirección (opcional)</translation>
    </message>
    <message>
        <source>Update invoicing information</source>
        <translation>Actualizar los datos de facturación</translation>
    </message>
    <message>
        <source>Set payment method</source>
        <translation>Método de pago</translation>
    </message>
    <message>
        <source>Please setup a credit card to have an automatic billing method. You can also request a manual payment method, such as bank transfer or direct debit receipt.</source>
        <translation>Configura una tarjeta de crédito para que el cobro sea automático. También puedes solicitar un método de pago manual, como la transferencia o la domiciliación bancaria.</translation>
    </message>
    <message>
        <source>Payment type: </source>
        <translation>Tipo de pago: </translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Importe: </translation>
    </message>
    <message>
        <source>Next payment: </source>
        <translation>Próximo pago: </translation>
    </message>
    <message>
        <source>Setup payment method</source>
        <translation>Configurar el pago</translation>
    </message>
    <message>
        <source>Remove payment method</source>
        <translation>Quitar método de pago</translation>
    </message>
    <message>
        <source>My invoices</source>
        <translation>Mis facturas</translation>
    </message>
    <message>
        <source>Show invoices</source>
        <translation>Mostrar facturas</translation>
    </message>
    <message>
        <source>Add payment method</source>
        <translation>Añade un método de pago</translation>
    </message>
    <message>
        <source>If you want the billing process to be automatic, please setup the payment method by credit card. This payment method allows you to view the invoices in the application.</source>
        <translation>Si quieres que el cobro sea automático, configura el pago con tarjeta de crédito. Este método de pago te permite ver las facturas en la aplicación.</translation>
    </message>
</context>
<context>
    <name>LanguageSelector</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambiar de idioma</translation>
    </message>
    <message>
        <source>To set the language it is necessary to restart the app. Do you want to restart now? If you have transfers in progress, they will be cancelled.</source>
        <translation>Para cambiar de idioma hay que reiniciar la aplicación. ¿Quieres reiniciarla ahora? Las transferencias en curso se cancelarán.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
</context>
<context>
    <name>LinkPanel</name>
    <message>
        <source>Corvane Link</source>
        <translation>Link de Corvane</translation>
    </message>
    <message>
        <source>Copy and paste a Corvane Link to start your file download or browse through folders or shared drives via link. If you have several tabs open, the same link will remain open in all of them, since only one open link is allowed.</source>
        <translation>Copia y pega un enlace de Corvane para descargar un archivo o para explorar una carpeta o una unidad compartida. Si tienes varias pestañas abiertas, todas mostrarán el mismo enlace, ya que solo puede haber uno abierto.</translation>
    </message>
    <message>
        <source>Copy and paste a Corvane Link here:</source>
        <translation>Copia y pega aquí un enlace de Corvane:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementos compartidos</translation>
    </message>
    <message>
        <source>Here you can see all the folders you have shared via link.</source>
        <translation>Aquí puedes ver todas las carpetas que has compartido mediante enlace.</translation>
    </message>
    <message>
        <source>Show shared items</source>
        <translation>Ver elementos compartidos</translation>
    </message>
    <message>
        <source>Change link</source>
        <translation>Cambiar enlace</translation>
    </message>
    <message>
        <source>Are you sure you want to change the link? If you have transfers in progress for this link, they will be automatically cancelled.</source>
        <translation>¿Seguro que quieres cambiar de enlace? Las transferencias en curso de este enlace se cancelarán automáticamente.</translation>
    </message>
</context>
<context>
    <name>LocalChildDrawer</name>
    <message>
        <source>Sync Folder</source>
        <translation>Sincronizar carpeta</translation>
    </message>
    <message>
        <source>Unsync Folder</source>
        <translation>Dejar de sincronizar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Folder name...</source>
        <translation>Nombre de la carpeta...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>LOCAL</translation>
    </message>
    <message>
        <source>Enter a name for the folder.</source>
        <translation>Escribe un nombre para la carpeta.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Rename local node</source>
        <translation>Renombrar elemento local</translation>
    </message>
    <message>
        <source>Write a new name for your node.</source>
        <translation>Escribe un nuevo nombre para el elemento.</translation>
    </message>
    <message>
        <source>Move local node</source>
        <translation>Mover elemento local</translation>
    </message>
    <message>
        <source>Copy local node</source>
        <translation>Copiar elemento local</translation>
    </message>
    <message>
        <source>Delete local node</source>
        <translation>Eliminar elemento local</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 node(s)?</source>
        <translation>¿Seguro que quieres eliminar %1 elemento(s)?</translation>
    </message>
    <message>
        <source>Please, select the destination path for the node.</source>
        <translation>Selecciona la ruta de destino del elemento.</translation>
    </message>
</context>
<context>
    <name>LocalPanel</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Go to parent</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation>Estado de sincronización</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Your local folder is not empty? Give Corvane permissions to display the content...</source>
        <translation>¿Tu carpeta local no está vacía? Da permiso a Corvane para mostrar su contenido...</translation>
    </message>
    <message>
        <source>Change authorized path...</source>
        <translation>Cambiar la ruta autorizada...</translation>
    </message>
</context>
<context>
    <name>LocalSidebar</name>
    <message>
        <source>Synchronize folder...</source>
        <translation>Sincronizar carpeta...</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Sincronizar carpeta</translation>
    </message>
</context>
<context>
    <name>LogEventPopup</name>
    <message>
        <source>Loading node...</source>
        <translation>Cargando elemento...</translation>
    </message>
    <message>
        <source>Unknown node name</source>
        <translation>Elemento desconocido</translation>
    </message>
    <message>
        <source>Loading user...</source>
        <translation>Cargando usuario...</translation>
    </message>
    <message>
        <source>&lt;br&gt;Node name (at log date): </source>
        <translation>&lt;br&gt;Nombre (en la fecha del evento): </translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Current node name: </source>
        <translation>&lt;br&gt;&lt;br&gt;Nombre actual: </translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Type: </source>
        <translation>&lt;br&gt;&lt;br&gt;Tipo: </translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Log date: </source>
        <translation>&lt;br&gt;&lt;br&gt;Fecha del evento: </translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;IP: </source>
        <translation>&lt;br&gt;&lt;br&gt;IP: </translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;User: </source>
        <translation>&lt;br&gt;&lt;br&gt;Usuario: </translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Client: </source>
        <translation>&lt;br&gt;&lt;br&gt;Cliente: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Authentication Code (2FA)</source>
        <translation>Código de autenticación (2FA)</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Two-Factor Authentication Code</source>
        <translation>Código de autenticación en dos pasos</translation>
    </message>
    <message>
        <source>Check your authentication code generation application on your phone for the verification code.</source>
        <translation>Consulta el código de verificación en la aplicación de autenticación de tu teléfono.</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Error in action REVOKE_ACCOUNT_ACCESS_OF_CURRENT_USER: Invalid id</source>
        <translation>Error en la acción REVOKE_ACCOUNT_ACCESS_OF_CURRENT_USER: identificador no válido</translation>
    </message>
    <message>
        <source>You have successfully joined the account</source>
        <translation>Te has unido a la cuenta</translation>
    </message>
    <message>
        <source>The device identifier is not correct</source>
        <translation>El identificador del dispositivo no es correcto</translation>
    </message>
    <message>
        <source>Device selected: </source>
        <translation>Dispositivo seleccionado: </translation>
    </message>
    <message>
        <source>Your session has ended. Please log in again</source>
        <translation>Tu sesión ha terminado. Vuelve a iniciar sesión</translation>
    </message>
    <message>
        <source>The service cannot be reached. Corvane will keep trying</source>
        <translation>No se puede conectar con el servicio. Corvane seguirá intentándolo</translation>
    </message>
    <message>
        <source>The authentication code must be a 6-digit numeric code</source>
        <translation>El código de autenticación debe tener 6 dígitos</translation>
    </message>
    <message>
        <source>Logout successfully</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>Account deleted successfully</source>
        <translation>Cuenta eliminada</translation>
    </message>
    <message>
        <source>Special plan</source>
        <translation>Plan especial</translation>
    </message>
    <message>
        <source>This is not a discount coupon</source>
        <translation>No es un cupón de descuento</translation>
    </message>
    <message>
        <source>Error in action CREATE_ACCOUNT: Invalid Registration Id</source>
        <translation>Error en la acción CREATE_ACCOUNT: identificador de registro no válido</translation>
    </message>
    <message>
        <source>[PAYMENT_ERROR] Cancelled by the user</source>
        <translation>[PAYMENT_ERROR] Cancelado por el usuario</translation>
    </message>
    <message>
        <source>Set payment method failed: [CHECK_CREDIT] Timeout exceeded.</source>
        <translation>No se pudo configurar el método de pago: [CHECK_CREDIT] Tiempo de espera agotado.</translation>
    </message>
    <message>
        <source>The changes that could not be uploaded are kept in %1</source>
        <translation>Los cambios que no se pudieron subir se guardan en %1</translation>
    </message>
    <message>
        <source>The application data were kept, as they hold changes that could not be uploaded</source>
        <translation>Los datos de la aplicación se han conservado, porque contienen cambios que no se pudieron subir</translation>
    </message>
</context>
<context>
    <name>MailBrowser</name>
    <message>
        <source>Received</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Inboxes</source>
        <translation>Buzones</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
</context>
<context>
    <name>MailList</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Show unread</source>
        <translation>Mostrar no leídos</translation>
    </message>
    <message>
        <source>Start a new thread</source>
        <translation>Iniciar un hilo nuevo</translation>
    </message>
    <message>
        <source>Write a Velmo</source>
        <translation>Escribir un Velmo</translation>
    </message>
    <message>
        <source>Create inbox</source>
        <translation>Crear buzón</translation>
    </message>
    <message>
        <source>Add outbox</source>
        <translation>Añadir buzón de salida</translation>
    </message>
    <message>
        <source>Create new contact</source>
        <translation>Crear un contacto</translation>
    </message>
    <message>
        <source>There&apos;s nothing to see here...</source>
        <translation>Aquí no hay nada que ver...</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source> files attached</source>
        <translation> archivos adjuntos</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
</context>
<context>
    <name>MailNodePane</name>
    <message>
        <source>Select a message...</source>
        <translation>Selecciona un mensaje...</translation>
    </message>
    <message>
        <source>Select an inbox...</source>
        <translation>Selecciona un buzón...</translation>
    </message>
    <message>
        <source>Share inbox</source>
        <translation>Compartir buzón</translation>
    </message>
    <message>
        <source>Rename inbox</source>
        <translation>Renombrar buzón</translation>
    </message>
    <message>
        <source>Delete inbox</source>
        <translation>Eliminar buzón</translation>
    </message>
    <message>
        <source>Select an outbox...</source>
        <translation>Selecciona un buzón de salida...</translation>
    </message>
    <message>
        <source>Rename outbox</source>
        <translation>Renombrar buzón</translation>
    </message>
    <message>
        <source>Delete outbox</source>
        <translation>Eliminar buzón</translation>
    </message>
    <message>
        <source>Select a contact...</source>
        <translation>Selecciona un contacto...</translation>
    </message>
    <message>
        <source>Share contact</source>
        <translation>Compartir contacto</translation>
    </message>
    <message>
        <source>Rename contact</source>
        <translation>Renombrar contacto</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>This outbox is no longer available</source>
        <translation>Este buzón de salida ya no está disponible</translation>
    </message>
</context>
<context>
    <name>MailPopups</name>
    <message>
        <source>Name...</source>
        <translation>Nombre...</translation>
    </message>
    <message>
        <source>Rename node</source>
        <translation>Renombrar elemento</translation>
    </message>
    <message>
        <source>Write a new name for your node.</source>
        <translation>Escribe un nuevo nombre para el elemento.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Delete inbox?</source>
        <translation>¿Eliminar el buzón de entrada?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this inbox?</source>
        <translation>¿Seguro que quieres eliminar este buzón de entrada?</translation>
    </message>
    <message>
        <source>Delete outbox?</source>
        <translation>¿Eliminar el buzón de salida?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this outbox?</source>
        <translation>¿Seguro que quieres eliminar este buzón de salida?</translation>
    </message>
    <message>
        <source>Delete contact?</source>
        <translation>¿Eliminar el contacto?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this contact?</source>
        <translation>¿Seguro que quieres eliminar este contacto?</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>¿Eliminar el registro?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this record?</source>
        <translation>¿Seguro que quieres eliminar este registro?</translation>
    </message>
    <message>
        <source>Delete node</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this node?</source>
        <translation>¿Seguro que quieres eliminar este nodo?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete thread</source>
        <translation>Eliminar hilo</translation>
    </message>
    <message>
        <source>Do you want to delete the whole thread or just the last velmo?</source>
        <translation>¿Quieres eliminar todo el hilo o solo el último velmo?</translation>
    </message>
    <message>
        <source>Whole thread</source>
        <translation>Todo el hilo</translation>
    </message>
    <message>
        <source>Last message</source>
        <translation>Último mensaje</translation>
    </message>
    <message>
        <source>Create inbox</source>
        <translation>Crear buzón</translation>
    </message>
    <message>
        <source>It looks like you haven&apos;t created your first inbox yet. Create your first inbox to get started with Velmo.</source>
        <translation>Parece que aún no has creado ningún buzón de entrada. Crea el primero para empezar a usar Velmo.</translation>
    </message>
    <message>
        <source>Download here</source>
        <translation>Descargar aquí</translation>
    </message>
</context>
<context>
    <name>MailSections</name>
    <message>
        <source>Write a Velmo</source>
        <translation>Escribir un Velmo</translation>
    </message>
    <message>
        <source>Sending Velmo...</source>
        <translation>Enviando Velmo...</translation>
    </message>
    <message>
        <source>Or start a thread</source>
        <translation>O inicia un hilo</translation>
    </message>
</context>
<context>
    <name>MailThreadPane</name>
    <message>
        <source>Reply to this thread</source>
        <translation>Responder a este hilo</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marcar como no leído</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
    <message>
        <source>The file </source>
        <translation>El fichero </translation>
    </message>
    <message>
        <source> could not be written</source>
        <translation> no se ha podido escribir</translation>
    </message>
    <message>
        <source> has been generated successfully</source>
        <translation> se ha generado correctamente</translation>
    </message>
    <message>
        <source>Report generated successfully</source>
        <translation>Informe generado correctamente</translation>
    </message>
    <message>
        <source>Your data, protected.</source>
        <translation>Tus datos, protegidos.</translation>
    </message>
    <message>
        <source>Thank you for trusting in the secure cloud,&lt;br&gt;The Corvane Team.</source>
        <translation>Gracias por confiar en la nube segura,&lt;br&gt;El equipo de Corvane.</translation>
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
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>at minute </source>
        <translation>en el minuto </translation>
    </message>
    <message>
        <source>at every minute</source>
        <translation>cada minuto</translation>
    </message>
    <message>
        <source>at every minute from minute </source>
        <translation>cada minuto desde el minuto </translation>
    </message>
    <message>
        <source> through minute </source>
        <translation> hasta el minuto </translation>
    </message>
    <message>
        <source>past hour </source>
        <translation>cada hora </translation>
    </message>
    <message>
        <source>past every hour</source>
        <translation>cada hora</translation>
    </message>
    <message>
        <source>past every hour from hour </source>
        <translation>cada hora desde la hora </translation>
    </message>
    <message>
        <source> through hour </source>
        <translation> hasta la hora </translation>
    </message>
    <message>
        <source>on day-of-month </source>
        <translation>en el día </translation>
    </message>
    <message>
        <source>on every day-of-month</source>
        <translation>cada día</translation>
    </message>
    <message>
        <source>on every day-of-month from </source>
        <translation>cada día desde el </translation>
    </message>
    <message>
        <source> through </source>
        <translation> hasta el </translation>
    </message>
    <message>
        <source>in </source>
        <translation>en </translation>
    </message>
    <message>
        <source>in every month</source>
        <translation>cada mes</translation>
    </message>
    <message>
        <source>in every month from the month of </source>
        <translation>cada mes desde el mes de </translation>
    </message>
    <message>
        <source> through the month of </source>
        <translation> hasta el mes de </translation>
    </message>
    <message>
        <source>on </source>
        <translation>el </translation>
    </message>
    <message>
        <source>on every day-of-week</source>
        <translation>cada día de la semana</translation>
    </message>
    <message>
        <source>on every day-of-week from </source>
        <translation>cada día de la semana desde el </translation>
    </message>
    <message>
        <source>Invalid cron expression</source>
        <translation>Expresión Cron inválida</translation>
    </message>
    <message>
        <source>Fires </source>
        <translation>Inicia </translation>
    </message>
    <message>
        <source>Document generated by:</source>
        <translation>Documento generado por:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>The link is incomplete or damaged</source>
        <translation>El enlace está incompleto o dañado</translation>
    </message>
    <message>
        <source>The key of the link does not open its content</source>
        <translation>La clave del enlace no abre su contenido</translation>
    </message>
    <message>
        <source>The recovery key is not correct</source>
        <translation>La clave de recuperación no es correcta</translation>
    </message>
    <message>
        <source>The storage broke off the download too many times. Please try again later</source>
        <translation>El almacenamiento interrumpió la descarga demasiadas veces. Inténtalo de nuevo más tarde</translation>
    </message>
    <message>
        <source>Sign in again with your email and password to change the password</source>
        <translation>Vuelve a iniciar sesión con tu correo electrónico y tu contraseña para cambiar la contraseña</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
</context>
<context>
    <name>MyAccountsPanel</name>
    <message>
        <source> - Monthly Subscription</source>
        <translation> - Suscripción mensual</translation>
    </message>
    <message>
        <source> - Yearly Subscription</source>
        <translation> - Suscripción anual</translation>
    </message>
    <message>
        <source>My accounts</source>
        <translation>Mis cuentas</translation>
    </message>
    <message>
        <source>Default login account</source>
        <translation>Cuenta predeterminada</translation>
    </message>
    <message>
        <source>Accounts I have access to</source>
        <translation>Cuentas a las que tengo acceso</translation>
    </message>
    <message>
        <source>Set as default account</source>
        <translation>Usar como cuenta predeterminada</translation>
    </message>
    <message>
        <source>Login into account</source>
        <translation>Entrar en la cuenta</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Personal account</source>
        <translation>Cuenta personal</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Client account</source>
        <translation>Cuenta de cliente</translation>
    </message>
    <message>
        <source>Enter a link here to join an account</source>
        <translation>Pega aquí un enlace para unirte a una cuenta</translation>
    </message>
    <message>
        <source>Join account</source>
        <translation>Unirme a la cuenta</translation>
    </message>
    <message>
        <source>When you join a new account, you are automatically logged into it. If you have transfers in progress, they will be cancelled. Are you sure you want to continue?</source>
        <translation>Al unirte a una cuenta nueva, entrarás en ella automáticamente. Las transferencias en curso se cancelarán. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Create account for current user</source>
        <translation>Crear una cuenta para el usuario actual</translation>
    </message>
    <message>
        <source>This feature allows you to create additional Corvane accounts associated to your user. You will be switched to the new account once it has been created successfully. Transfers in progress will be cancelled. Are you sure you want to continue?</source>
        <translation>Esta función te permite crear más cuentas de Corvane asociadas a tu usuario. Pasarás a la nueva cuenta en cuanto se haya creado. Las transferencias en curso se cancelarán. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
</context>
<context>
    <name>NetworkSettings</name>
    <message>
        <source>Proxy settings</source>
        <translation>Ajustes del proxy</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Requires authentation</source>
        <translation>Requiere autenticación</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Setup proxy</source>
        <translation>Configurar proxy</translation>
    </message>
    <message>
        <source>Delete proxy</source>
        <translation>Eliminar proxy</translation>
    </message>
    <message>
        <source>Bandwidth settings</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Upload limit (KB/s)</source>
        <translation>Límite de subida (KB/s)</translation>
    </message>
    <message>
        <source>Download limit (KB/s)</source>
        <translation>Límite de descarga (KB/s)</translation>
    </message>
    <message>
        <source>Setup bandwidth</source>
        <translation>Aplicar límites</translation>
    </message>
    <message>
        <source>Delete bandwidth</source>
        <translation>Eliminar límites</translation>
    </message>
</context>
<context>
    <name>NewClientDrawer</name>
    <message>
        <source>Create new client</source>
        <translation>Crear nuevo cliente</translation>
    </message>
    <message>
        <source>This feature allows you to create Corvane accounts registered as your own clients through our resale program.</source>
        <translation>Esta función te permite crear cuentas de Corvane registradas como clientes tuyos a través de nuestro programa de distribución.</translation>
    </message>
    <message>
        <source>Client data</source>
        <translation>Datos del cliente</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repite la contraseña</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Código de verificación</translation>
    </message>
    <message>
        <source>We will send the verification code to your administration email address: </source>
        <translation>Enviaremos el código de verificación a tu correo de administración: </translation>
    </message>
    <message>
        <source>Paste the verification code here...</source>
        <translation>Pega aquí el código de verificación...</translation>
    </message>
    <message>
        <source>Click the button to get the verification code...</source>
        <translation>Pulsa el botón para recibir el código de verificación...</translation>
    </message>
    <message>
        <source>Get code</source>
        <translation>Recibir código</translation>
    </message>
    <message>
        <source>Sending code...</source>
        <translation>Enviando código...</translation>
    </message>
    <message>
        <source>Code sent!</source>
        <translation>¡Código enviado!</translation>
    </message>
    <message>
        <source>Choose plan</source>
        <translation>Elige un plan</translation>
    </message>
    <message>
        <source>Loading plans...</source>
        <translation>Cargando planes...</translation>
    </message>
</context>
<context>
    <name>NodeActions</name>
    <message>
        <source>Create folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Folder name...</source>
        <translation>Nombre de la carpeta...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Subir ficheros</translation>
    </message>
    <message>
        <source>Upload folder</source>
        <translation>Subir carpeta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Renombrar dispositivo</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Show versions</source>
        <translation>Ver versiones</translation>
    </message>
    <message>
        <source>Verify hash</source>
        <translation>Verificar hash</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Empty Bin</source>
        <translation>Vaciar papelera</translation>
    </message>
    <message>
        <source>Enter a name for the folder.</source>
        <translation>Escribe un nombre para la carpeta.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Move node</source>
        <translation>Mover elemento</translation>
    </message>
    <message>
        <source>Move to: </source>
        <translation>Mover a: </translation>
    </message>
    <message>
        <source>Copy node</source>
        <translation>Copiar elemento</translation>
    </message>
    <message>
        <source>Copy to: </source>
        <translation>Copiar a: </translation>
    </message>
    <message>
        <source>Unsync Folder</source>
        <translation>Dejar de sincronizar</translation>
    </message>
</context>
<context>
    <name>NodeSelectorDrawer</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> nodes</source>
        <translation> elementos</translation>
    </message>
    <message>
        <source>Go to parent</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>There&apos;s nothing to see here...</source>
        <translation>Aquí no hay nada que ver...</translation>
    </message>
</context>
<context>
    <name>NodeSyncState</name>
    <message>
        <source>External sync</source>
        <translation>Sincronización externa</translation>
    </message>
</context>
<context>
    <name>NodeView</name>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>%1 to %2 (total: %3 items)</source>
        <translation>%1 a %2 (total: %3 elementos)</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source> items</source>
        <translation> elementos</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
</context>
<context>
    <name>OwnerSettings</name>
    <message>
        <source>Encryption settings</source>
        <translation>Ajustes de cifrado</translation>
    </message>
    <message>
        <source>AES-128 encryption is faster but less secure than AES-256, which is configured by default.</source>
        <translation>El cifrado AES-128 es más rápido pero menos seguro que AES-256, que es el predeterminado.</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>If you delete your account, you will lose all your uploaded files and backup data.</source>
        <translation>Si eliminas tu cuenta, perderás todos los archivos que has subido y tus copias de seguridad.</translation>
    </message>
    <message>
        <source>Your data won&apos;t like you to leave the secure cloud... Why do you want to delete your account?</source>
        <translation>A tus datos no les gustará dejar la nube segura... ¿Por qué quieres eliminar tu cuenta?</translation>
    </message>
    <message>
        <source>I don&apos;t care about privacy</source>
        <translation>No me importa la privacidad</translation>
    </message>
    <message>
        <source>I don&apos;t want to pay for a secure cloud service</source>
        <translation>No quiero pagar por un servicio de nube segura</translation>
    </message>
    <message>
        <source>The price of my subscription is high</source>
        <translation>El precio de mi suscripción es alto</translation>
    </message>
    <message>
        <source>I have had technical problems with the platform</source>
        <translation>He tenido problemas técnicos con la plataforma</translation>
    </message>
    <message>
        <source>Corvane does not have the services I need</source>
        <translation>Corvane no tiene los servicios que necesito</translation>
    </message>
</context>
<context>
    <name>PaymentMethodForm</name>
    <message>
        <source>Credit card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>Transferencia bancaria</translation>
    </message>
    <message>
        <source>Direct Debit</source>
        <translation>Domiciliación bancaria</translation>
    </message>
    <message>
        <source>Get 7 days free trial</source>
        <translation>Probar 7 días gratis</translation>
    </message>
    <message>
        <source>Set credit card (on the web)</source>
        <translation>Añadir la tarjeta (en la web)</translation>
    </message>
    <message>
        <source>Make a bank transfer to the account number below and our team will activate your payment method manually.</source>
        <translation>Haz una transferencia a este número de cuenta y nuestro equipo activará tu método de pago manualmente.</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>IBAN copied!</source>
        <translation>¡IBAN copiado!</translation>
    </message>
    <message>
        <source>Copy IBAN</source>
        <translation>Copiar IBAN</translation>
    </message>
    <message>
        <source>Yes, I&apos;ll make a bank transfer</source>
        <translation>Sí, haré una transferencia</translation>
    </message>
    <message>
        <source>Bank account holder...</source>
        <translation>Titular de la cuenta...</translation>
    </message>
    <message>
        <source>Set direct debit</source>
        <translation>Domiciliar el pago</translation>
    </message>
    <message>
        <source>Start free trial</source>
        <translation>Empezar la prueba gratis</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Share drive</source>
        <translation>Compartir unidad</translation>
    </message>
    <message>
        <source>Delete permission</source>
        <translation>Eliminar permiso</translation>
    </message>
</context>
<context>
    <name>PermissionsDrawer</name>
    <message>
        <source>Manage permissions</source>
        <translation>Gestionar permisos</translation>
    </message>
    <message>
        <source>Choose one of your contacts, or paste the link or id of a Corvane account.</source>
        <translation>Elige uno de tus contactos, o pega el enlace o el id de una cuenta de Corvane.</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Some changes have not been committed. Are you sure you want to close? If you close, any unsaved changes will be lost.</source>
        <translation>Hay cambios sin confirmar. ¿Seguro que quieres cerrar? Si cierras, se perderán los cambios no guardados.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Cerrar de todos modos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add permission</source>
        <translation>Añadir permiso</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Autostart allows Corvane to launch automatically every time you log on to your computer.</source>
        <translation>El inicio automático abre Corvane cada vez que inicias sesión en tu ordenador.</translation>
    </message>
    <message>
        <source>Application data</source>
        <translation>Datos de la aplicación</translation>
    </message>
    <message>
        <source>Application data includes error reports and image preview metadata.</source>
        <translation>Los datos de la aplicación incluyen informes de errores y vistas previas de imágenes.</translation>
    </message>
    <message>
        <source>Show folder...</source>
        <translation>Mostrar carpeta...</translation>
    </message>
    <message>
        <source>Clean data</source>
        <translation>Limpiar datos</translation>
    </message>
    <message>
        <source>Debug Mode</source>
        <translation>Modo de depuración</translation>
    </message>
    <message>
        <source>Debugging allows you to extract a report of all the internal processes taking place in your application.</source>
        <translation>La depuración te permite obtener un informe de todos los procesos internos de la aplicación.</translation>
    </message>
    <message>
        <source>Show log folder...</source>
        <translation>Mostrar registros...</translation>
    </message>
</context>
<context>
    <name>RecipientsDrawer</name>
    <message>
        <source>Setup recipients</source>
        <translation>Elegir destinatarios</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Shared drive:</source>
        <translation>Unidad compartida:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>There&apos;s nothing to see here...</source>
        <translation>Aquí no hay nada que ver...</translation>
    </message>
    <message>
        <source>Add outbox</source>
        <translation>Añadir buzón de salida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RecoveryKeyDialog</name>
    <message>
        <source>Download here</source>
        <translation>Descargar aquí</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Creation Date: </source>
        <translation>Fecha de creación: </translation>
    </message>
    <message>
        <source>Recovery: </source>
        <translation>Recuperación: </translation>
    </message>
    <message>
        <source>When trying to open a Secret Space, if you don&apos;t remember your credentials, click on the option: &quot;I forgot my credentials&quot;. Use this Recovery Key to define a new name and password for your Secret Space.</source>
        <translation>Al abrir un espacio secreto, si no recuerdas tus credenciales, haz clic en la opción: &quot;He olvidado mis credenciales&quot;. Usa esta clave de recuperación para definir un nombre y una contraseña nuevos para tu espacio secreto.</translation>
    </message>
    <message>
        <source>Account name: </source>
        <translation>Nombre de la cuenta: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Email: </translation>
    </message>
    <message>
        <source>Recovery url: </source>
        <translation>URL de recuperación: </translation>
    </message>
</context>
<context>
    <name>RenamePopup</name>
    <message>
        <source>Rename device</source>
        <translation>Renombrar dispositivo</translation>
    </message>
    <message>
        <source>Rename node</source>
        <translation>Renombrar elemento</translation>
    </message>
    <message>
        <source>Write a new name for your device.</source>
        <translation>Escribe un nuevo nombre para tu dispositivo.</translation>
    </message>
    <message>
        <source>Write a new name for your node.</source>
        <translation>Escribe un nuevo nombre para el elemento.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Download here</source>
        <translation>Descargar aquí</translation>
    </message>
</context>
<context>
    <name>ReportMailDrawer</name>
    <message>
        <source>SMTP email notifications</source>
        <translation>Notificaciones por email (SMTP)</translation>
    </message>
    <message>
        <source>Tell us at which email address you would like to receive information about events occurring in your account, such as backup reports.</source>
        <translation>Dinos en qué dirección quieres recibir información sobre lo que ocurre en tu cuenta, como los informes de los backups.</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Dirección de email</translation>
    </message>
    <message>
        <source>Change address</source>
        <translation>Cambiar dirección</translation>
    </message>
    <message>
        <source>Setup alerts</source>
        <translation>Configurar alertas</translation>
    </message>
    <message>
        <source>Backup Reports</source>
        <translation>Informes de backup</translation>
    </message>
</context>
<context>
    <name>SchedulePreview</name>
    <message>
        <source>[Undefined]</source>
        <translation>[Sin nombre]</translation>
    </message>
    <message>
        <source>Next Snapshots</source>
        <translation>Próximas instantáneas</translation>
    </message>
    <message>
        <source>This schedule has no runs.</source>
        <translation>Esta programación no tiene ejecuciones.</translation>
    </message>
</context>
<context>
    <name>SecretDrawer</name>
    <message>
        <source>Create Secret</source>
        <translation>Crear secreto</translation>
    </message>
    <message>
        <source>Open Secret</source>
        <translation>Abrir secreto</translation>
    </message>
    <message>
        <source>New name...</source>
        <translation>Nuevo nombre...</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Nombre...</translation>
    </message>
    <message>
        <source>New password...</source>
        <translation>Nueva contraseña...</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Contraseña...</translation>
    </message>
    <message>
        <source>Secret Space recovery key...</source>
        <translation>Clave de recuperación del espacio secreto...</translation>
    </message>
    <message>
        <source>Open Secret Space without Recovery Key...</source>
        <translation>Abrir el espacio secreto sin clave de recuperación...</translation>
    </message>
    <message>
        <source>I forgot my credentials...</source>
        <translation>He olvidado mis credenciales...</translation>
    </message>
    <message>
        <source>Secret Spaces are areas of your cloud with a double layer of security. Remember to save the name of the folder and its password. Make sure you also save your Secret Space recovery key if you don&apos;t want to lose access to the folder if you forget your credentials.</source>
        <translation>Los espacios secretos son zonas de tu nube con una doble capa de seguridad. Recuerda guardar el nombre de la carpeta y su contraseña. Guarda también la clave de recuperación del espacio secreto para no perder el acceso a la carpeta si olvidas tus credenciales.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelectionSummary</name>
    <message>
        <source> and %1 more.</source>
        <translation> y %1 más.</translation>
    </message>
    <message>
        <source> nodes</source>
        <translation> elementos</translation>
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
    <name>SessionPopups</name>
    <message>
        <source>Password...</source>
        <translation>Contraseña...</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Before logging out, confirm that you remember your password so that you do not lose access to your data.</source>
        <translation>Antes de cerrar sesión, confirma que recuerdas tu contraseña para no perder el acceso a tus datos.</translation>
    </message>
    <message>
        <source>Verify password</source>
        <translation>Verificar contraseña</translation>
    </message>
    <message>
        <source>Logout error</source>
        <translation>Error al cerrar sesión</translation>
    </message>
    <message>
        <source>The authentication data you have provided is not correct. Since we can not access your encrypted password, we strongly recommend you to download the Recovery Key for your account before logging out. If you do not remember your password and do not have this key, you will not be able to access your data again once you have logged out.</source>
        <translation>Los datos de autenticación no son correctos. Como no podemos acceder a tu contraseña cifrada, te recomendamos que descargues la clave de recuperación de tu cuenta antes de cerrar sesión. Si no recuerdas tu contraseña y no tienes esa clave, no podrás volver a acceder a tus datos.</translation>
    </message>
    <message>
        <source>Get Recovery Key</source>
        <translation>Obtener clave de recuperación</translation>
    </message>
    <message>
        <source>Invoicing error</source>
        <translation>Error de facturación</translation>
    </message>
    <message>
        <source>It looks like your account has been blocked because you do not have a valid payment method. Please update your account information to log in.</source>
        <translation>Parece que tu cuenta está bloqueada porque no tiene un método de pago válido. Actualiza los datos de tu cuenta para iniciar sesión.</translation>
    </message>
    <message>
        <source>Set payment</source>
        <translation>Configurar el pago</translation>
    </message>
</context>
<context>
    <name>SessionsDrawer</name>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Sessions is a log of logins and logouts that have occurred in your account.</source>
        <translation>Aquí se registran los inicios y cierres de sesión de tu cuenta.</translation>
    </message>
    <message>
        <source>Login sessions</source>
        <translation>Sesiones abiertas</translation>
    </message>
    <message>
        <source>Logout sessions</source>
        <translation>Sesiones cerradas</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Account Settings</source>
        <translation>Ajustes de la cuenta</translation>
    </message>
    <message>
        <source>Get sessions</source>
        <translation>Ver sesiones</translation>
    </message>
    <message>
        <source>Get account log</source>
        <translation>Ver registro</translation>
    </message>
</context>
<context>
    <name>ShareNodePopup</name>
    <message>
        <source>Share node</source>
        <translation>Compartir elemento</translation>
    </message>
    <message>
        <source>You can copy the link to share it or open it in a web browser.</source>
        <translation>Puedes copiar el enlace para compartirlo o abrirlo en un navegador.</translation>
    </message>
    <message>
        <source>Go to link</source>
        <translation>Ir al enlace</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
</context>
<context>
    <name>SharingActions</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Unirse a la reunión</translation>
    </message>
    <message>
        <source>Manage permissions</source>
        <translation>Gestionar permisos</translation>
    </message>
    <message>
        <source>Create Shared Drive</source>
        <translation>Crear unidad compartida</translation>
    </message>
    <message>
        <source>Shared Drive name...</source>
        <translation>Nombre de la unidad compartida...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Folder name...</source>
        <translation>Nombre de la carpeta...</translation>
    </message>
    <message>
        <source>Nest</source>
        <translation>Anidar</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Create Secret</source>
        <translation>Crear secreto</translation>
    </message>
    <message>
        <source>Open Secret</source>
        <translation>Abrir secreto</translation>
    </message>
    <message>
        <source>Get Recovery Key</source>
        <translation>Obtener clave de recuperación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Cerrar todos</translation>
    </message>
    <message>
        <source>The meeting will open in your web browser.</source>
        <translation>La reunión se abrirá en tu navegador.</translation>
    </message>
    <message>
        <source>Open meeting</source>
        <translation>Abrir reunión</translation>
    </message>
    <message>
        <source>Create shared drive</source>
        <translation>Crear unidad compartida</translation>
    </message>
    <message>
        <source>Enter a name for the shared drive.</source>
        <translation>Escribe un nombre para la unidad compartida.</translation>
    </message>
    <message>
        <source>Name your folder and select whether you want to use it as a shared drive. Shared drives are folders in which you can collaborate with other Corvane users, or with third parties through their link.</source>
        <translation>Da un nombre a la carpeta y elige si quieres usarla como unidad compartida. Las unidades compartidas son carpetas en las que puedes colaborar con otros usuarios de Corvane, o con terceros mediante su enlace.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Shared drive</source>
        <translation>Unidad compartida</translation>
    </message>
    <message>
        <source>Archive shared drive</source>
        <translation>Archivar unidad compartida</translation>
    </message>
    <message>
        <source>Are you sure you want to archive %1 shared drive(s)?</source>
        <translation>¿Seguro que quieres archivar %1 unidad(es) compartida(s)?</translation>
    </message>
    <message>
        <source>Unarchive shared drive</source>
        <translation>Desarchivar unidad compartida</translation>
    </message>
    <message>
        <source>Are you sure you want to unarchive %1 shared drive(s)?</source>
        <translation>¿Seguro que quieres desarchivar %1 unidad(es) compartida(s)?</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarchivar</translation>
    </message>
    <message>
        <source>Nest shared drive</source>
        <translation>Anidar unidad compartida</translation>
    </message>
    <message>
        <source>Nest to: </source>
        <translation>Anidar en: </translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Compartir enlace</translation>
    </message>
</context>
<context>
    <name>ShutdownDrawer</name>
    <message>
        <source>Automatic shutdown</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Automatic shutdown allows you to turn off the computer when your backups are finished.</source>
        <translation>El apagado automático permite apagar el equipo cuando terminan tus backups.</translation>
    </message>
    <message>
        <source>Enable / Disable shutdown</source>
        <translation>Activar / desactivar el apagado</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Additional Setup (Linux Snap)</source>
        <translation>Configuración adicional (Linux Snap)</translation>
    </message>
    <message>
        <source>Additional Setup (Linux)</source>
        <translation>Configuración adicional (Linux)</translation>
    </message>
    <message>
        <source>To let Corvane turn off the computer, run this command in a terminal:</source>
        <translation>Para que Corvane pueda apagar el equipo, ejecuta esta orden en un terminal:</translation>
    </message>
    <message>
        <source>Backups run only while Corvane does. To start it with your session, put a file like this one in ~/.config/autostart:</source>
        <translation>Los backups solo se ejecutan mientras Corvane está abierto. Para iniciarlo con tu sesión, guarda un archivo como este en ~/.config/autostart:</translation>
    </message>
</context>
<context>
    <name>ShutdownPopup</name>
    <message>
        <source>Shutdown computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Your backups were programmed to shutdown the computer at the end of the transfers. If you do not cancel, your computer will shutdown in 30 seconds.</source>
        <translation>Tus backups están programados para apagar el equipo al terminar las transferencias. Si no lo cancelas, el equipo se apagará en 30 segundos.</translation>
    </message>
    <message>
        <source>Shutdown in: </source>
        <translation>Apagar en: </translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Privacy for your data.</source>
        <translation>Privacidad para tus datos.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>I forgot my password...</source>
        <translation>He olvidado mi contraseña...</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
</context>
<context>
    <name>SignInSettings</name>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Download Recovery Key</source>
        <translation>Descargar la clave de recuperación</translation>
    </message>
    <message>
        <source>The recovery key allows you to regain access to your account even if you lose your password.</source>
        <translation>La clave de recuperación te permite volver a acceder a tu cuenta aunque pierdas la contraseña.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Recover Account</source>
        <translation>Recuperar cuenta</translation>
    </message>
    <message>
        <source>Two-Factor Authentication </source>
        <translation>Autenticación en dos pasos </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activada</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>Two-factor authentication allows you to ensure that only you can access your account.</source>
        <translation>La autenticación en dos pasos garantiza que solo tú puedas acceder a tu cuenta.</translation>
    </message>
    <message>
        <source>Disable 2FA</source>
        <translation>Desactivar 2FA</translation>
    </message>
    <message>
        <source>Enable 2FA</source>
        <translation>Activar 2FA</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <source>This function will change your account password. If you are impersonated on a client account, it will not change the password of the client, but the password of your administrative account.</source>
        <translation>Esta función cambia la contraseña de tu cuenta. Si has entrado en la cuenta de un cliente, no cambiará la contraseña del cliente, sino la de tu cuenta de administración.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
</context>
<context>
    <name>SignUpAccountStep</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>Introduce una dirección de email.</translation>
    </message>
    <message>
        <source>Please enter the code we just send to your email address</source>
        <translation>Introduce el código que acabamos de enviar a tu email</translation>
    </message>
    <message>
        <source>Passwords must contain at least 8 characters, a capital letter, a number and a special character.</source>
        <translation>La contraseña debe tener al menos 8 caracteres, una mayúscula, un número y un carácter especial.</translation>
    </message>
    <message>
        <source>Passwords does not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>6-digit Validation Code</source>
        <translation>Código de validación de 6 dígitos</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repite la contraseña</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
</context>
<context>
    <name>SignUpDrawer</name>
    <message>
        <source>Protection for&lt;br&gt;your data.</source>
        <translation>Protección para&lt;br&gt;tus datos.</translation>
    </message>
    <message>
        <source>Back up, store and share your files in a cloud that only you can read.</source>
        <translation>Guarda, respalda y comparte tus ficheros en una nube que solo tú puedes leer.</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Volver al inicio</translation>
    </message>
</context>
<context>
    <name>SignUpEmailStep</name>
    <message>
        <source>The fields cannot be empty.</source>
        <translation>Los campos no pueden estar vacíos.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Send verification code</source>
        <translation>Enviar código de verificación</translation>
    </message>
</context>
<context>
    <name>SignUpPaymentStep</name>
    <message>
        <source>All our plans offer a 7-day free trial. After that trial period, if there is no payment method, your account will be blocked.</source>
        <translation>Todos nuestros planes incluyen 7 días de prueba gratis. Pasado ese tiempo, si no hay un método de pago, tu cuenta se bloqueará.</translation>
    </message>
</context>
<context>
    <name>SignUpPlanStep</name>
    <message>
        <source>Coupon applied successfully!</source>
        <translation>¡Cupón aplicado!</translation>
    </message>
    <message>
        <source>The provided coupon is not valid: </source>
        <translation>El cupón no es válido: </translation>
    </message>
    <message>
        <source>Do you need a customised plan? Write to us at %1.</source>
        <translation>¿Necesitas un plan a medida? Escríbenos a %1.</translation>
    </message>
    <message>
        <source>Subscription: </source>
        <translation>Suscripción: </translation>
    </message>
    <message>
        <source>Annual (-16%)</source>
        <translation>Anual (-16%)</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Special plan applied</source>
        <translation>Plan especial aplicado</translation>
    </message>
    <message>
        <source>Subscription info</source>
        <translation>Datos de la suscripción</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Precio: </translation>
    </message>
    <message>
        <source>€/year</source>
        <translation>€/año</translation>
    </message>
    <message>
        <source>€/month</source>
        <translation>€/mes</translation>
    </message>
    <message>
        <source>Encryption algorithm: </source>
        <translation>Algoritmo de cifrado: </translation>
    </message>
    <message>
        <source>Storage: </source>
        <translation>Almacenamiento: </translation>
    </message>
    <message>
        <source>Do you have a discount code? Enter it here!</source>
        <translation>¿Tienes un código de descuento? ¡Escríbelo aquí!</translation>
    </message>
    <message>
        <source>Apply coupon</source>
        <translation>Aplicar cupón</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>SignUpProgress</name>
    <message>
        <source>Verify email</source>
        <translation>Verifica tu email</translation>
    </message>
    <message>
        <source>Choose your storage plan</source>
        <translation>Elige tu plan de almacenamiento</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Crea tu cuenta</translation>
    </message>
    <message>
        <source>Add payment method</source>
        <translation>Añade un método de pago</translation>
    </message>
    <message>
        <source>Register now</source>
        <translation>Regístrate</translation>
    </message>
</context>
<context>
    <name>SignUpSteps</name>
    <message>
        <source>This email address already exists.</source>
        <translation>Esta dirección de email ya existe.</translation>
    </message>
    <message>
        <source>Email validation failed: </source>
        <translation>No se pudo validar el email: </translation>
    </message>
    <message>
        <source>The verification code entered is not correct.</source>
        <translation>El código de verificación no es correcto.</translation>
    </message>
    <message>
        <source>Account creation failed: </source>
        <translation>No se pudo crear la cuenta: </translation>
    </message>
    <message>
        <source>Your account has been created successfully!</source>
        <translation>¡Tu cuenta se ha creado correctamente!</translation>
    </message>
    <message>
        <source>Your account is ready and comes with a 7-day free trial. Log in to start protecting your data.</source>
        <translation>Tu cuenta está lista e incluye 7 días de prueba gratis. Inicia sesión para empezar a proteger tus datos.</translation>
    </message>
    <message>
        <source>Your payment method could not be verified</source>
        <translation>No se pudo verificar tu método de pago</translation>
    </message>
    <message>
        <source>Your account has been created. You can set up the payment again on the web during your 7-day free trial. If you need help, write to %1.</source>
        <translation>Tu cuenta se ha creado. Puedes volver a configurar el pago en la web durante tus 7 días de prueba. Si necesitas ayuda, escribe a %1.</translation>
    </message>
    <message>
        <source>Configure payment on the web</source>
        <translation>Configurar el pago en la web</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Please wait while we verify your payment method...</source>
        <translation>Espera mientras verificamos tu método de pago...</translation>
    </message>
    <message>
        <source>If no payment method is received within 5 minutes, the transaction will be cancelled.</source>
        <translation>Si no recibimos un método de pago en 5 minutos, la operación se cancelará.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera un momento...</translation>
    </message>
</context>
<context>
    <name>SnapshotReportDrawer</name>
    <message>
        <source>Handle: </source>
        <translation>Identificador: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Cron Expr.: </source>
        <translation>Expr. cron: </translation>
    </message>
    <message>
        <source>Cron Job: </source>
        <translation>Programación: </translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Dispositivo: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Ruta: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Start date: </source>
        <translation>Fecha de inicio: </translation>
    </message>
    <message>
        <source>Finish date: </source>
        <translation>Fecha de fin: </translation>
    </message>
    <message>
        <source>File count: </source>
        <translation>Archivos: </translation>
    </message>
    <message>
        <source> files</source>
        <translation> archivos</translation>
    </message>
    <message>
        <source>Folder count: </source>
        <translation>Carpetas: </translation>
    </message>
    <message>
        <source> folders</source>
        <translation> carpetas</translation>
    </message>
    <message>
        <source>Error count: </source>
        <translation>Errores: </translation>
    </message>
    <message>
        <source> errors</source>
        <translation> errores</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Duración: </translation>
    </message>
    <message>
        <source>Snapshot report</source>
        <translation>Informe de la instantánea</translation>
    </message>
    <message>
        <source>This is the summary of the last scheduled snapshot for the backup. You can download the report in PDF.</source>
        <translation>Este es el resumen de la última instantánea programada del backup. Puedes descargar el informe en PDF.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>Descargar PDF</translation>
    </message>
</context>
<context>
    <name>SortPopup</name>
    <message>
        <source>Sort items</source>
        <translation>Ordenar elementos</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>By creation time</source>
        <translation>Por fecha de creación</translation>
    </message>
    <message>
        <source>By modification time</source>
        <translation>Por fecha de modificación</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Por tamaño</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
</context>
<context>
    <name>StartThreadDrawer</name>
    <message>
        <source>Hello!</source>
        <translation>¡Hola!</translation>
    </message>
    <message>
        <source>I share with you my inbox </source>
        <translation>Comparto contigo mi buzón </translation>
    </message>
    <message>
        <source>. Please, click on the link to start sharing information securely and confidentially:</source>
        <translation>. Haz clic en el enlace para empezar a compartir información de forma segura y confidencial:</translation>
    </message>
    <message>
        <source>Send me information securely on Velmo</source>
        <translation>Envíame información de forma segura con Velmo</translation>
    </message>
    <message>
        <source>Start a new thread</source>
        <translation>Iniciar un hilo nuevo</translation>
    </message>
    <message>
        <source>Select an inbox...</source>
        <translation>Selecciona un buzón...</translation>
    </message>
    <message>
        <source>You can start a new thread by sharing an inbox link.</source>
        <translation>Puedes iniciar un hilo nuevo compartiendo el enlace de un buzón.</translation>
    </message>
    <message>
        <source>Need to create a new inbox? Click here...</source>
        <translation>¿Necesitas un buzón nuevo? Haz clic aquí...</translation>
    </message>
    <message>
        <source>Copy inbox link</source>
        <translation>Copiar el enlace del buzón</translation>
    </message>
    <message>
        <source>You can copy this inbox link and share it however you want to start receiving information safely.</source>
        <translation>Puedes copiar este enlace y compartirlo como quieras para empezar a recibir información de forma segura.</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Share via email</source>
        <translation>Compartir por correo</translation>
    </message>
    <message>
        <source>You can send an email so your contact knows they can safely send information to this inbox.</source>
        <translation>Puedes enviar un correo para que tu contacto sepa que puede mandar información a este buzón de forma segura.</translation>
    </message>
    <message>
        <source>Email address...</source>
        <translation>Dirección de correo...</translation>
    </message>
    <message>
        <source>Send email</source>
        <translation>Enviar correo</translation>
    </message>
</context>
<context>
    <name>StatusLabel</name>
    <message>
        <source>ENABLED</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>BLOCKED</source>
        <translation>BLOQUEADO</translation>
    </message>
    <message>
        <source>EXTERNAL</source>
        <translation>EXTERNO</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>CORRECTA</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>CANCELADA</translation>
    </message>
    <message>
        <source>I/O ERROR</source>
        <translation>ERROR DE E/S</translation>
    </message>
    <message>
        <source>INCOMPLETE</source>
        <translation>INCOMPLETA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
</context>
<context>
    <name>SyncStatusDrawer</name>
    <message>
        <source>Next event: </source>
        <translation>Próximo evento: </translation>
    </message>
    <message>
        <source>Next clean resync in: </source>
        <translation>Próxima resincronización en: </translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation>Estado de sincronización</translation>
    </message>
    <message>
        <source>Online file editing</source>
        <translation>Edición de archivos en línea</translation>
    </message>
    <message>
        <source>With online editing, your files are stored in a temporary folder and all the changes you make are synchronized in the cloud every minute.</source>
        <translation>Con la edición en línea, tus archivos se guardan en una carpeta temporal y todos tus cambios se sincronizan con la nube cada minuto.</translation>
    </message>
    <message>
        <source>Open temp folder</source>
        <translation>Abrir carpeta temporal</translation>
    </message>
    <message>
        <source>Synchronized folders</source>
        <translation>Carpetas sincronizadas</translation>
    </message>
    <message>
        <source>When you synchronize a folder, all the changes you make to it locally are replicated to the cloud, one by one. In addition, the application performs a clean resync of your folder every 30 minutes of inactivity, to ensure data consistency.</source>
        <translation>Al sincronizar una carpeta, todos los cambios que haces en ella se replican en la nube, uno a uno. Además, la aplicación resincroniza la carpeta por completo cada 30 minutos de inactividad para garantizar la coherencia de los datos.</translation>
    </message>
    <message>
        <source>Run a clean resync</source>
        <translation>Resincronizar ahora</translation>
    </message>
    <message>
        <source>No pending changes</source>
        <translation>No hay cambios pendientes</translation>
    </message>
</context>
<context>
    <name>TagFilterPopup</name>
    <message>
        <source>Tag filter</source>
        <translation>Filtrar por etiqueta</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Ver todo</translation>
    </message>
</context>
<context>
    <name>TransferRow</name>
    <message>
        <source>STARTING</source>
        <translation>INICIANDO</translation>
    </message>
    <message>
        <source>QUEUED</source>
        <translation>EN COLA</translation>
    </message>
    <message>
        <source>RETRYING</source>
        <translation>REINTENTANDO</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIVA</translation>
    </message>
    <message>
        <source>FINISHED</source>
        <translation>FINALIZADA</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>CANCELADA</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALLIDA</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Transfer finished: </source>
        <translation>Transferencia finalizada: </translation>
    </message>
    <message>
        <source>Transfer: %1</source>
        <translation>Transferencia: %1</translation>
    </message>
    <message>
        <source>Retries: %1</source>
        <translation>Reintentos: %1</translation>
    </message>
    <message>
        <source>File: %1 of %2 (%3)</source>
        <translation>Archivo: %1 de %2 (%3)</translation>
    </message>
    <message>
        <source>Cancel Transfer</source>
        <translation>Cancelar transferencia</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>TransfersListener</name>
    <message>
        <source>SUCCESS</source>
        <translation>CORRECTA</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>CANCELADA</translation>
    </message>
    <message>
        <source>I/O ERROR</source>
        <translation>ERROR DE E/S</translation>
    </message>
    <message>
        <source>INCOMPLETE</source>
        <translation>INCOMPLETA</translation>
    </message>
    <message>
        <source>CORVANE | TRANSFER FINISHED</source>
        <translation>CORVANE | TRANSFERENCIA FINALIZADA</translation>
    </message>
    <message>
        <source>Your transfer %1 has finished with status: %2. For more details, see the full report in the Corvane Desktop App.</source>
        <translation>Tu transferencia %1 ha finalizado con el estado: %2. Para más detalles, consulta el informe completo en la aplicación Corvane Desktop.</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
</context>
<context>
    <name>TransfersManager</name>
    <message>
        <source>Transfer cancelled successfully</source>
        <translation>Transferencia cancelada correctamente</translation>
    </message>
    <message>
        <source>Transfers cancelled successfully</source>
        <translation>Transferencias canceladas correctamente</translation>
    </message>
    <message>
        <source>Transfers cleared successfully</source>
        <translation>Lista de transferencias limpiada correctamente</translation>
    </message>
</context>
<context>
    <name>TransfersPage</name>
    <message>
        <source>All transfers</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Uploads</source>
        <translation>Subidas</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Velmos</source>
        <translation>Velmos</translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Progreso: </translation>
    </message>
    <message>
        <source>There are no transfers in progress...</source>
        <translation>No hay transferencias en curso...</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 transferencias</translation>
    </message>
    <message>
        <source>Clear Transfers</source>
        <translation>Limpiar lista</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Cancelar todas</translation>
    </message>
</context>
<context>
    <name>TwoFactorDrawer</name>
    <message>
        <source>Enable Two-Factor Authentication</source>
        <translation>Activar la autenticación en dos pasos</translation>
    </message>
    <message>
        <source>Disable Two-Factor Authentication</source>
        <translation>Desactivar la autenticación en dos pasos</translation>
    </message>
    <message>
        <source>Scan the QR code below or copy this URL to enable Two-Factor (2FA). To complete the process you must use a TOTP Generation to get a six-digit code.</source>
        <translation>Escanea el código QR o copia esta URL para activar la autenticación en dos pasos (2FA). Para terminar necesitas un generador TOTP que te dé un código de seis dígitos.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication link...</source>
        <translation>Enlace de la autenticación en dos pasos...</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Enter the six-digit code from your TOTP Generator</source>
        <translation>Introduce el código de seis dígitos de tu generador TOTP</translation>
    </message>
    <message>
        <source>After scanning the QR code, your TOTP Generator app will display a six-digit code that you can enter below.</source>
        <translation>Tras escanear el código QR, tu generador TOTP mostrará un código de seis dígitos que puedes introducir aquí debajo.</translation>
    </message>
    <message>
        <source>Your TOTP Generator app will display a six-digit code that you can enter below.</source>
        <translation>Tu generador TOTP mostrará un código de seis dígitos que puedes introducir aquí debajo.</translation>
    </message>
    <message>
        <source>Six-digit code</source>
        <translation>Código de seis dígitos</translation>
    </message>
    <message>
        <source>Enable 2FA</source>
        <translation>Activar 2FA</translation>
    </message>
    <message>
        <source>Disable 2FA</source>
        <translation>Desactivar 2FA</translation>
    </message>
</context>
<context>
    <name>UpdateDrawers</name>
    <message>
        <source>It&apos;s time to update!</source>
        <translation>¡Es hora de actualizar!</translation>
    </message>
    <message>
        <source> is now available for your device with new features. Please, install it now.</source>
        <translation> ya está disponible para tu dispositivo, con nuevas funciones. Instálalo ahora.</translation>
    </message>
    <message>
        <source>What&apos;s new?</source>
        <translation>¿Qué hay de nuevo?</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Install update now</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>Corvane Desktop could not be updated</source>
        <translation>No se pudo actualizar Corvane Desktop</translation>
    </message>
    <message>
        <source>An error occurred while trying to update Corvane Desktop: %1. Please contact %2 for more information. The upgrade will be reattempted within 3 days.</source>
        <translation>Se produjo un error al actualizar Corvane Desktop: %1. Escribe a %2 para más información. La actualización se volverá a intentar en 3 días.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Corvane Desktop updated successfully!</source>
        <translation>¡Corvane Desktop se ha actualizado!</translation>
    </message>
    <message>
        <source>Please, restart the app to complete the update.</source>
        <translation>Reinicia la aplicación para completar la actualización.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Changelog: Corvane </source>
        <translation>Novedades: Corvane </translation>
    </message>
</context>
<context>
    <name>UploadDialogs</name>
    <message>
        <source>Upload error: too many files</source>
        <translation>Error en la subida: demasiados ficheros</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Specify which type of node you want to upload:</source>
        <translation>Indica qué tipo de elemento quieres subir:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ficheros</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Subir ficheros</translation>
    </message>
    <message>
        <source>Upload folder</source>
        <translation>Subir carpeta</translation>
    </message>
</context>
<context>
    <name>UserManager</name>
    <message>
        <source>Error in action GET_PUBLIC_USER_INFO: Invalid id</source>
        <translation>Error en la acción GET_PUBLIC_USER_INFO: identificador no válido</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NO ENCONTRADO</translation>
    </message>
    <message>
        <source>Password changed successfully</source>
        <translation>Contraseña cambiada</translation>
    </message>
    <message>
        <source>Invalid code</source>
        <translation>Código no válido</translation>
    </message>
    <message>
        <source>Two-factor authentication enabled</source>
        <translation>Autenticación en dos pasos activada</translation>
    </message>
    <message>
        <source>Two-factor authentication disabled</source>
        <translation>Autenticación en dos pasos desactivada</translation>
    </message>
    <message>
        <source>The verification code has been sent to your email address: </source>
        <translation>El código de verificación se ha enviado a tu email: </translation>
    </message>
    <message>
        <source>Error in action CREATE_CLIENT: Invalid id</source>
        <translation>Error en la acción CREATE_CLIENT: identificador no válido</translation>
    </message>
</context>
<context>
    <name>VelmoEventBanner</name>
    <message>
        <source>New events have been received in Velmo. Click here to update</source>
        <translation>Hay novedades en Velmo. Haz clic aquí para actualizar</translation>
    </message>
</context>
<context>
    <name>VelmoPage</name>
    <message>
        <source>Attached files</source>
        <translation>Archivos adjuntos</translation>
    </message>
    <message>
        <source>Download: </source>
        <translation>Descargar: </translation>
    </message>
    <message>
        <source>all</source>
        <translation>todos</translation>
    </message>
</context>
<context>
    <name>VerifyHashPopup</name>
    <message>
        <source>Verify hash</source>
        <translation>Verificar hash</translation>
    </message>
    <message>
        <source>Select a file on your computer in order to compare the hashes.</source>
        <translation>Selecciona un fichero de tu equipo para comparar los hashes.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>VersionLogDrawer</name>
    <message>
        <source>Version log: Corvane </source>
        <translation>Novedades: Corvane </translation>
    </message>
    <message>
        <source>Corvane has been rebuilt to be faster and more stable, and to tell you plainly when something goes wrong.</source>
        <translation>Hemos rediseñado Corvane para que sea más rápido y estable, y te diga con claridad cuándo algo falla.</translation>
    </message>
    <message>
        <source>Transfers now run in parallel, up to ten times faster.</source>
        <translation>Las transferencias van en paralelo, hasta diez veces más rápido.</translation>
    </message>
    <message>
        <source>Get a report by email after every backup.</source>
        <translation>Recibe un informe por email después de cada backup.</translation>
    </message>
    <message>
        <source>Explore your local disks: copy, move, edit and delete local files without leaving the application.</source>
        <translation>Explora tus discos locales: copia, mueve, edita y elimina ficheros sin salir de la aplicación.</translation>
    </message>
    <message>
        <source>Open files, folders and shared drives from their links.</source>
        <translation>Abre ficheros, carpetas y unidades compartidas desde su link.</translation>
    </message>
    <message>
        <source>Paying users can now see and manage their billing.</source>
        <translation>Los usuarios de pago ya pueden consultar y gestionar su facturación.</translation>
    </message>
    <message>
        <source>Folder synchronization and online editing are faster.</source>
        <translation>La sincronización de carpetas y la edición en línea son más rápidas.</translation>
    </message>
    <message>
        <source>Keep several folders at hand with tabs in the cloud browser.</source>
        <translation>Ten varias carpetas a mano con las pestañas del explorador de la nube.</translation>
    </message>
    <message>
        <source>Meet Velmo: secure mail with threads, inboxes and contacts.</source>
        <translation>Descubre Velmo: correo seguro con hilos, buzones y contactos.</translation>
    </message>
</context>
<context>
    <name>VersionsDrawer</name>
    <message>
        <source>Show Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Download: </source>
        <translation>Descargar: </translation>
    </message>
    <message>
        <source>Delete: </source>
        <translation>Eliminar: </translation>
    </message>
</context>
<context>
    <name>WriteDrawer</name>
    <message>
        <source>Upload error: too many files</source>
        <translation>Error en la subida: demasiados ficheros</translation>
    </message>
    <message>
        <source>Write a Velmo</source>
        <translation>Escribir un Velmo</translation>
    </message>
    <message>
        <source>Write your message and click on &apos;Send Velmo&apos;.</source>
        <translation>Escribe tu mensaje y haz clic en &apos;Enviar Velmo&apos;.</translation>
    </message>
    <message>
        <source>To send a Velmo, it is necessary to have an outbox url to send your files to. If your contact does not appear in your recipients list, ask him/her for an outbox link and add him/her as a new recipient.</source>
        <translation>Para enviar un Velmo necesitas el enlace de un buzón al que mandar tus archivos. Si tu contacto no aparece en la lista de destinatarios, pídele un enlace y añádelo como destinatario nuevo.</translation>
    </message>
    <message>
        <source>Create new recipient</source>
        <translation>Crear un destinatario</translation>
    </message>
    <message>
        <source>I don&apos;t have an outbox address yet...</source>
        <translation>Aún no tengo la dirección de un buzón...</translation>
    </message>
    <message>
        <source>Recipients...</source>
        <translation>Destinatarios...</translation>
    </message>
    <message>
        <source>Setup recipients</source>
        <translation>Elegir destinatarios</translation>
    </message>
    <message>
        <source>Store replies in: </source>
        <translation>Guardar respuestas en: </translation>
    </message>
    <message>
        <source>Select an inbox in which to receive responses to this message</source>
        <translation>Selecciona el buzón en el que recibir las respuestas a este mensaje</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>A subject cannot contain any of these characters: </source>
        <translation>El asunto no puede contener estos caracteres: </translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>Escribe un mensaje...</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Adjuntar archivos</translation>
    </message>
    <message>
        <source> files attached</source>
        <translation> archivos adjuntos</translation>
    </message>
    <message>
        <source>Send Velmo</source>
        <translation>Enviar Velmo</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Archivos adjuntos</translation>
    </message>
    <message>
        <source>Delete: </source>
        <translation>Eliminar: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This Velmo did not reach all its recipients, so it has been kept for you.</source>
        <translation>Este Velmo no llegó a todos sus destinatarios, por lo que se ha conservado.</translation>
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
