'''dbusmock's NetworkManager as it starts: Startup is true until the test says it is done.'''

import dbusmock
from dbusmock.templates import networkmanager as _nm
from dbusmock.templates.networkmanager import *  # noqa: F401,F403 (the mock's methods)


def load(mock, parameters):
    _nm.load(mock, parameters)
    dbusmock.get_object(_nm.MANAGER_OBJ).Set(_nm.MANAGER_IFACE, 'Startup', True)
